/*
 * Checks the ground that the rest of the board stands on: reading and writing FEN, turning the
 * grid to one side's view, and finding checks. Most FEN tests go through rewritten, which reads a
 * text and writes the result, so an expected string shows exactly what the reader kept, repaired
 * or dropped.
 */
#include "BoardFixture.h"
#include "board/position/Attacks.h"

namespace tarvelo {
namespace {

std::string rewritten(std::string_view fen) {
    const Position position = readFen(fen);
    return FenWriter().write(position.pos_array, position.state);
}

// Numbers count per colour and kind from a8 along each rank and then downwards, so h8 holds br2.
// Kings carry no number, and an empty square or an unknown name such as z9 gives an empty name.
TEST(Fen, NumbersPiecesInReadingOrder) {
    const Position start = readFen(startFen);
    std::string names;
    for (const char* name : {"a8", "e8", "h8", "h7", "e4", "a2", "d1", "g1", "z9"})
        names += start.getAssociatedPiece(name).name() + ',';
    EXPECT_EQ(names, "br1,bk,br2,bp8,,wp1,wq1,wn2,,");
    EXPECT_EQ(start.counts.of(Color::Black, Kind::Pawn), 8);
}

TEST(Fen, WritesBackWhatItRead) {
    for (std::string_view fen : {startFen.data(), "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 7",
                                 "r3k2r/8/1q4N1/8/8/8/8/R3K2R w Qk - 99 1234"})
        EXPECT_EQ(rewritten(fen), fen);
}

// Unknown characters are skipped, short ranks are filled up and surplus cells are cut off. A
// surplus piece is dropped but still uses its square: in P1n the ninth pawn leaves a6 empty, so
// the knight stays on c6 and the rank becomes 2n5.
TEST(Fen, MakesTheBestOfADamagedText) {
    const std::pair<const char*, const char*> cases[]{
        {"", "8/8/8/8/8/8/8/8 w - - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"  4k3/8/8/8/8/8/8/4K3 \t b  Kq ", "4k3/8/8/8/8/8/8/4K3 b Kq - 0 1"},
        {"4k3/b/K b - - 3 9", "4k3/b7/K7/8/8/8/8/8 b - - 3 9"},
        {"rnbxq0k9bnrRR/88Q/7NN w", "rnbqkbnr/8/7N/8/8/8/8/8 w - - 0 1"},
        {"KK/PPPPPPPP/P1n w", "K7/PPPPPPPP/2n5/8/8/8/8/8 w - - 0 1"},
        {"8/8/8/8/8/8/8/8 w - e9 x 99999999999999999999", "8/8/8/8/8/8/8/8 w - - 0 1"},
        {"8/8/8/8/8/8/8/8 w - - -4 0", "8/8/8/8/8/8/8/8 w - - 0 1"}};
    for (const auto& [damaged, sound] : cases)
        EXPECT_EQ(rewritten(damaged), sound) << damaged;
}

TEST(Fen, ANewPositionLeavesNothingOfTheOld) {
    ChessBoardx board;
    board.setGame();
    board.setGame("k6/Q w");
    EXPECT_EQ(FenWriter().getState(board.position().pos_array), "k7/Q7/8/8/8/8/8/8");
    EXPECT_EQ(board.position().getAssociatedPiece("a7").name(), "wq1");
    // A blank text makes setGame load the start position, whereas readFen turns an empty text into
    // an empty board.
    board.setGame(" ");
    EXPECT_EQ(board.position().getAssociatedPiece("a7").name(), "bp1");
}

TEST(Frames, ASquareIsTheSameFromBothSides) {
    for (Square square : sq_array)
        for (Color side : colors)
            EXPECT_EQ(inFrameOf(side, squareAt(side, square.file(), square.rank())), square);

    // The turn reverses files as well as rows; a mere flip of the rows would leave the black king
    // in column 4 instead of 3.
    const Grid turned = turnBoard(readFen(startFen).pos_array);
    EXPECT_EQ((turned[{0, 7}].name()), "wr1");
    EXPECT_EQ((turned[{7, 3}].name()), "bk");
}

TEST(Attacks, FindsChecksForBothColours) {
    const std::tuple<const char*, Color, bool> cases[]{
        {"Ke4 pd5", Color::White, true},      {"Ke4 pd3", Color::White, false},
        {"ke5 Pd4", Color::Black, true},      {"ke5 Pd6", Color::Black, false},
        {"Ke1 re8", Color::White, true},      {"Ke1 re8 pe4", Color::White, false},
        {"Ka1 rh8 ba8", Color::White, false}, {"ka1 Qh8", Color::Black, true},
        {"Ka1 nb3", Color::White, true},      {"Ka1 kb2", Color::White, true},
        {"Ra1 qa8", Color::White, false}};
    // isInCheck expects the grid as the given side sees it, hence the turn first. A side without a
    // king is not in check, as the last case shows.
    for (const auto& [pieces, side, inCheck] : cases)
        EXPECT_EQ(isInCheck(inFrameOf(side, readFen(placement(pieces)).pos_array), side), inCheck)
            << pieces;
}

} // namespace
} // namespace tarvelo
