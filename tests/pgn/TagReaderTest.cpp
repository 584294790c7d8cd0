/*
 * Checks how raw bytes become games: decoding the text, reading tags, deciding where one game
 * stops and the next begins, and building the texts for lists and columns. outline shows each game
 * as its event and moves, so a wrong split, a lost tag or a swallowed move is visible in one
 * string. Damaged input matters as much as correct input here.
 */
#include "pgn/Decoding.h"
#include "pgn/PgnFile.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

// Each game as its event, a colon and its move cells.
std::string outline(const char* text) {
    const PgnFile file(text);
    std::string games;
    for (std::size_t game = 0; game < file.gameCount(); ++game) {
        games += '<' + file.record(game).value("Event") + ':';
        for (const MoveRow& row : file.moves(game))
            for (std::string_view cell : row.move)
                games.append(cell.empty() ? "" : " ").append(cell);
        games += '>';
    }
    return games;
}

void expectOutlines(Cases cases) {
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(outline(text), expected) << text;
}

// A new game begins when a tag follows movetext, so a section of tags alone merges with the next
// one and the later Event replaces the earlier. A line comment does not count as movetext. An
// empty text still yields one game.
TEST(TagReader, SplitsWhereATagFollowsMovetext) {
    expectOutlines(
        {{"", "<:>"},
         {"[Event \"a\"]\r\n\r\n1. e4 1-0\r\n[Event \"b\"] 1... d5", "<a: e4 1-0><b: d5>"},
         {"junk 1. e4 [Event \"b\"]", "<: e4><b:>"},
         {"[Event \"a\"] 1. e4 1-0[Event \"b\"] *", "<a: e4 1-0><b: *>"},
         {"[Event \"a\"]\n*\n\n[Event \"b\"]\nNf3 d5", "<a: *><b: Nf3 d5>"},
         {"[Event \"a\"]\n; an aside\n[Site \"s\"] 1. e4", "<a: e4>"},
         {"[Event \"tags only\"]\n\n[Event \"b\"] 1. e4", "<b: e4>"}});
}

// A lone result, a null move or a variation is enough to count as movetext.
TEST(TagReader, MovetextNeedNotBeginWithANumber) {
    expectOutlines({{"[Event \"a\"] ½-½ [Event \"b\"] *[Event \"c\"]", "<a: 1/2-1/2><b: *><c:>"},
                    {"[Event \"a\"] ...Kd7 [Event \"b\"] -- e5", "<a: Kd7><b: -- e5>"},
                    {"[Event \"a\"] (1. d4) 1. e4", "<a: e4>"}});
}

// The line without its opening bracket is not taken for movetext, so Round stays in the same game.
// A value without a closing quote ends with its line.
TEST(TagReader, ADamagedTagNeitherSplitsNorJoinsGames) {
    expectOutlines({{"[Event \"a\"]\nSite \"Open 2020\"]\n[Round \"1\"] 1. e4", "<a: e4>"},
                    {"[Event \"a\n1. e4\n\n[Event \"b\"] 1. d4", "<a: e4><b: d4>"}});
}

// A tag inside a comment is mere text unless a blank line comes before it. Then the open comment
// or variation is given up and a new game starts, even if a closing brace follows later. The blank
// line may contain spaces.
TEST(TagReader, ACommentIsOpaqueUntilAnotherGamePlainlyBegins) {
    expectOutlines(
        {{"[Event \"a\"] 1. e4 { [%clk 0:03:00] } e5 {\n[Event \"x\"]} *", "<a: e4 e5 *>"},
         {"[Event \"a\"] {In 1851 d4 [sic]} 1. e4", "<a: e4>"},
         {"[Event \"a\"] 1. e4 {open\n\n[Event \"b\"] 1. d4 {shut} *", "<a: e4><b: d4 *>"},
         {"[Event \"a\"] 1. e4 {open\r\n \r\n[Event \"b\"] 1. d4", "<a: e4><b: d4>"},
         {"[Event \"a\"] {open\n\n[Event \"b\"] 1. d4", "<a:><b: d4>"},
         {"[Event \"a\"] 1. e4 (1. d4\n\n[Event \"b\"] 1. c4", "<a: e4><b: c4>"}});
}

// Runs of white space inside a value become one space, but single outer spaces and backslashes
// stay. Inner quotes are kept as well, so the value reaches to the last quote that can close the
// tag.
TEST(TagReader, ATagCostsNoOther) {
    const Cases cases{{R"([White "a  b	c"])", "a b c"},
                      {"[White \"two\n lines\"]", "two lines"},
                      {R"([ White " lead and trail " ])", " lead and trail "},
                      {R"([White "x] [y] 1-0"])", "x] [y] 1-0"},
                      {R"([White "the \"]\" \\"])", R"(the \"]\" \\)"},
                      {R"([White "John "the King""])", R"(John "the King")"},
                      {R"([Site "s"][White "glued"][Round "1"])", "glued"},
                      {R"([White "slash \"])", R"(slash \)"},
                      {R"([White "no quote])", "no quote"},
                      {R"([White "no bracket")", "no bracket"},
                      {R"([White "neither)", "neither"},
                      {R"([White unquoted])", ""},
                      {"[White", ""}};
    for (const auto& [tag, value] : cases) {
        // The tag under test is followed once by another tag and once by a blank line. The checks
        // on Black, the single row and the second game make sure that it swallows nothing around
        // it.
        for (const char* next : {"\n[Black \"B\"]\n", "\n\n"}) {
            const PgnFile file(std::string("[Black \"B\"]\n") + tag + next + "1. e4 [Event \"e\"]");
            EXPECT_EQ(file.record(0).value("White"), value) << tag;
            EXPECT_EQ(file.record(0).value("Black"), "B") << tag;
            EXPECT_EQ(file.moves(0).size(), 1) << tag;
            EXPECT_EQ(file.gameCount(), 2) << tag;
        }
    }
}

// The choice is made per sequence and not for the whole text, so both spellings in the third case
// come out alike. Ill-formed sequences, such as an overlong or truncated one, are read byte by
// byte, and a leading byte order mark is removed.
TEST(Decoding, KeepsUtf8AndReadsTheRestAsWindows1252) {
    const Cases cases{{"\xEF\xBB\xBF[é ♞ 𝄞", "[é ♞ 𝄞"},
                      {"R\xE9ti \x80\x96\x9F \xBD", "Réti €–Ÿ ½"},
                      {"Réti and R\xE9ti", "Réti and Réti"},
                      {"\xC0\xAF \xED\xA0\x80 \xE2\x99", "À¯ í\u00A0€ â™"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(decodeText(bytes), text);
}

// The later of two White tags wins, an empty Elo is left out, and msg follows its own order
// instead of that of the tags. EventDate is used just when Date is missing.
TEST(GameRecord, ListTexts) {
    const GameRecord full(7, R"([PlyCount "3"] [White "x"] [White "W"] [Black "B"] [WhiteElo "2700"]
        [BlackElo ""] [Result "1-0"] [Annotator "A"] [ECO "C20"] [Round "2"] [EventDate "ED"]
        [Date "D"] [Site "S"] [Event "E"])");
    EXPECT_EQ(full.label(), "#7: W(2700) Vs B , 1-0");
    EXPECT_EQ(full.msg(),
              "Event: E , Site: S , Date: D , Round: 2 , ECO: C20 , Annotator: A , PlyCount: 3");

    // Tag names are case-sensitive, so white does not count as White, and an empty name shows as a
    // question mark.
    const GameRecord sparse(1, R"([# "9"] [icon "i"] [white "w"] [Black ""] [EventDate "ED"])");
    EXPECT_EQ(sparse.label(), "#1: ? Vs ? , *");
    EXPECT_EQ(sparse.msg(), "Date: ED");
}

TEST(GameRecord, ColumnNames) {
    const GameRecord record(1, R"([Black "M. Tal."])");
    // Each dot becomes a space, which gives two spaces after the M and one before the bracket.
    EXPECT_EQ(record.columnName("Black"), "M  Tal (B)");
    EXPECT_EQ(record.columnName("White"), "?(W)");
}

} // namespace
} // namespace tarvelo
