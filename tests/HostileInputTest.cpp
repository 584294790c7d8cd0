// Files that are large in one way only. Work that grew faster than the input would not end here.
#include "Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include <sys/resource.h>

namespace tarvelo {
namespace {

std::string repeated(std::string_view text, std::size_t times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

// Runs the whole way from bytes to replayed moves, so that a flaw in either shows up.
std::string traceOf(std::string bytes) {
    std::ostringstream out;
    writeTrace(out, PgnFile(std::move(bytes)));
    return std::move(out).str();
}

// The leading blank line and the tag set this game off from whatever damage comes before it.
constexpr auto soundGame = "\n\n[Event \"sound\"]\n\n1. h4 *";

// Only the end of the trace is compared: what the damaged part yields does not matter, as long as
// it does not swallow the game after it. A failure prints just 20 characters, not a megabyte.
void expectTheNextGameSurvives(const std::string& damage) {
    EXPECT_TRUE(traceOf(damage + soundGame)
                    .ends_with("Event: sound\n"
                               "h2h4 rnbqkbnr/pppppppp/8/8/7P/8/PPPPPPP1/RNBQKBNR b KQkq h3 0 1\n"))
        << damage.substr(0, 20);
}

// Three beginnings put each of the 15 pieces at the start of the file, among moves and inside a
// tag's value, 45 inputs in all.
TEST(HostileInput, AMillionOfAnything) {
    for (const char* start : {"", "1. e4 ", "[Event \""})
        for (const char* piece : {"(", "{", "[", "\"", "\" ", "!", ".", "+", "1", "\xE9", "{[}",
                                  "{a}", " \n", "x[", "{\n[Event \""})
            expectTheNextGameSurvives(start + repeated(piece, 1'000'000));
}

// Each repeat's tag follows directly on the last one's move text and must still open a new game.
TEST(HostileInput, AMillionGamesWithoutASpace) {
    for (const char* game : {"[A\"b\"]1", "[A\"b\"]e4", "[A\"b\"]*"})
        EXPECT_EQ(PgnFile(repeated(game, 1'000'000)).gameCount(), 1'000'000) << game;
}

// Ends the process with the times its size that a file needs in memory, rounded up.
void exitWithMemoryNeeded(std::string text, std::string_view piece) {
    // The peak of a process does not fall again, so each shape needs a process of its own. Linux
    // reports it in kilobytes, hence the factor.
    const auto peakBytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    };
    constexpr std::size_t size = 24'000'000;
    const std::size_t before = peakBytes();
    // Space is reserved at once, since growing step by step would hold old and new copies together
    // and raise the peak.
    for (text.reserve(size + piece.size()); text.size() < size;)
        text += piece;
    const PgnFile file(std::move(text));
    // Reading a record and the moves makes their memory count as well.
    std::ostringstream() << file.record(0).label() << file.moves(0).size();
    // The division drops the remainder: 60 MB over 24 MB give 2, so the status is 3 and passes,
    // while 72 MB give 4 and fail.
    std::_Exit(static_cast<int>((peakBytes() - before) / size) + 1);
}

// The sanitize preset leaves this out, since the sanitizer holds on to freed memory.
TEST(HostileInputDeathTest, NeedsAtMostThreeTimesItsSize) {
    // In UTF-8 "±" takes two bytes; "\xB1" is the same sign in Latin-1, a single byte that doubles
    // if it is converted.
    const std::pair<const char*, const char*> shapes[]{
        {"", "[]"},      {"", "[A\"b\"]1"},  {"[White \"", "x"},
        {"1. e4 ", "±"}, {"1. e4 ", "\xB1"}, {"1. e4 ", "± "},
        {"1. e4 ", "!"}, {"1. e4 ", "("},    {"1. e4 {", "a "}};
    // A process killed by a signal has no exit status and must not pass.
    const auto atMostThree = [](int status) {
        return WIFEXITED(status) && WEXITSTATUS(status) <= 3;
    };
    for (const auto& [start, piece] : shapes)
        EXPECT_EXIT(exitWithMemoryNeeded(start, piece), atMostThree, "") << start << piece;
}

TEST(HostileInput, AHundredMegabytesInOneToken) {
    expectTheNextGameSurvives("1. " + repeated(std::string(1000, 'e'), 100'000));
}

// Two million half-moves would fill 1,000,000 rows, of which 250,000 are kept.
TEST(HostileInput, EndlessMovesAreCutOff) {
    EXPECT_EQ(PgnFile("1. " + repeated("e4 ", 2'000'000)).moves(0).size(), 250'000);
}

TEST(HostileInput, BinaryNoise) {
    std::string noise(4'000'000, '\0');
    // The generator has its default seed, so each run gets the same noise and a failure can be
    // repeated.
    std::ranges::generate(noise, [random = std::mt19937()]() mutable { return random(); });
    expectTheNextGameSurvives(noise + "\n\n*");
}

// Four half-moves repeated 50,000 times make 200,000, none a capture or a pawn move, so the clock
// reaches 200000 and the move number 100001.
TEST(HostileInput, AGameOfAHundredThousandMoves) {
    EXPECT_TRUE(traceOf("1. " + repeated("Nf3 Nf6 Ng1 Ng8 ", 50'000))
                    .ends_with("f6g8 rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 200000 "
                               "100001\n"));
}

} // namespace
} // namespace tarvelo
