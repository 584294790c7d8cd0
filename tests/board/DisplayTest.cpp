/*
 * Pins down what the board displays: the places, sizes, depth and visibility of its parts after
 * skins, moves and resizing. The tests change the board, call draw() and look parts up by name.
 * The call matters, since a new position reaches the pieces only when the board is laid out; some
 * checks come before it on purpose, to see what a change does by itself.
 */
#include "BoardFixture.h"
#include "board/display/Artwork.h"

namespace tarvelo {
namespace {

class DisplayTest : public BoardFixture {
protected:
    void expectPlaces(std::initializer_list<std::pair<const char*, Point>> places) {
        for (const auto& [name, place] : places) {
            EXPECT_DOUBLE_EQ(at(name).x, place.x) << name;
            EXPECT_DOUBLE_EQ(at(name).y, place.y) << name;
        }
    }

    bool whiteIsAtTheBottom() {
        draw();
        // Exactly one of the two borders may show, and which one tells the orientation.
        EXPECT_NE(child(board_border).visible, child(bboard_border).visible);
        return child(board_border).visible;
    }
};

TEST_F(DisplayTest, SkinningAddsTheArtworkOnce) {
    // From a1 at 20 to the board at 84 there are 64 places, one for each square.
    EXPECT_EQ(depthOf("a1"), 20);
    EXPECT_EQ(depthOf(chess_board), 84);
    EXPECT_EQ(depthOf("dead_wp"), depthOf("wp8") + 1);
    EXPECT_FALSE(child("wk").visible);

    board.getAllMoves(rowsOf({"e4", "d5", "exd5"}));
    board.makeMove(1, 1);
    draw();
    // The second skin must reuse the artwork, so the count stays at 197 with "bk" still last. It
    // also hides the pieces and makes the captured pawn faint again until the next draw().
    board.changeSkin("1");
    EXPECT_EQ(board.display().children().size(), 197);
    EXPECT_EQ(depthOf("bk"), 196);
    EXPECT_FALSE(child("wk").visible);
    EXPECT_EQ(child("dead_bp").alpha, faint);
    EXPECT_EQ(child(chess_board).width, 320);
    EXPECT_FALSE(child(bboard_border).visible);
    draw();
    // The highlight of the move made earlier does not come back with the redraw.
    EXPECT_FALSE(child(hbox1).visible);
}

// The 84 children are those that lie below the board picture in the test above; theme "1" alone
// adds none.
TEST(Display, WithoutThemeZeroNothingIsDrawn) {
    ChessBoardx board;
    board.changeSkin("1");
    board.getAllMoves(rowsOf({"e4"}));
    board.makeMove(0, 1);
    board.resizeMe(430, 350, 215, 175);
    EXPECT_EQ(board.display().children().size(), 84);
}

TEST_F(DisplayTest, TheBoardFitsAnyContainer) {
    // A strip of 80 is kept free on the left or, when the container is taller than wide, at the
    // top. So x is 80 + 175 = 255 at a width of 430 and of 600 alike, while a height of 600
    // centres the board in the remaining 520: 80 + 260 = 340.
    const std::pair<Point, Point> sizesAndCentres[]{
        {{430, 350}, {255, 175}}, {{600, 350}, {255, 175}}, {{430, 430}, {255, 215}},
        {{350, 430}, {175, 255}}, {{400, 430}, {200, 255}}, {{350, 600}, {175, 340}}};
    for (const auto& [size, centre] : sizesAndCentres) {
        draw(size.x, size.y);
        expectPlaces({{"chess_board", centre}, {"board_border", centre}});
        EXPECT_EQ(child(chess_board).width, 320);
        EXPECT_EQ(child(board_border).height, 350);
        EXPECT_EQ(child("wk").height, 32);
    }
    draw(0, 0);
    EXPECT_EQ(child(chess_board).width, 0);
}

TEST_F(DisplayTest, LandscapePlaces) {
    draw();
    // The board's left edge is 255 - 160 = 95 and a square measures 40, so a8 has its centre at 95
    // + 20 = 115. The pawn on e2 is four files further, at 275.
    expectPlaces({{"a8", {115, 35}},
                  {"wp5", {275, 275}},
                  {"dead_wq", {60, 300}},
                  {"dead_wns", {20, 250}},
                  {"dead_bp", {40, 150}},
                  {"dead_wrcount", {4, 311}},
                  {"dead_bbcount", {44, 62}}});
    // Turned round, a8 takes the opposite corner, 95 + 7 * 40 + 20 = 395, and the captured black
    // queen lies where the white one was.
    board.setInvFF(true);
    draw();
    expectPlaces({{"a8", {395, 315}}, {"wp5", {235, 75}}, {"dead_bq", {60, 300}}});
}

TEST_F(DisplayTest, PortraitPlaces) {
    draw(350, 430);
    // The captured pieces and their counts lie in the strip above the board, whose border begins
    // at 255 - 175 = 80.
    expectPlaces({{"dead_wr", {300, 20}},
                  {"dead_wp", {200, 40}},
                  {"dead_bb", {100, 60}},
                  {"dead_wqcount", {310, 40}},
                  {"dead_bncount", {70, 0}}});
    EXPECT_EQ(child("dead_wqcount").width, 20);
    EXPECT_EQ(child("dead_wqcount").height, 40);
}

TEST_F(DisplayTest, OrientationFollowsTheFlagsUntilAReplayClearsThem) {
    board.getAllMoves(rowsOf({"e4", "e5"}));
    // With automatic rotation the side to move sits at the bottom, which after 1. e4 is Black.
    board.setInvFF(false, true);
    board.makeMove(0, 1);
    EXPECT_FALSE(whiteIsAtTheBottom());
    board.makeMove(0, 2);
    EXPECT_TRUE(whiteIsAtTheBottom());

    board.setInvFF(true);
    EXPECT_FALSE(whiteIsAtTheBottom());
    board.setInvFF(true);
    // The same half-move put Black at the bottom before; White there now shows that the rotation
    // no longer acts.
    board.makeMove(0, 1);
    EXPECT_TRUE(whiteIsAtTheBottom());

    board.setInvFF(true, true);
    // Loading moves clears the flags too, and user_color then turns the board without them.
    board.getAllMoves({});
    EXPECT_TRUE(whiteIsAtTheBottom());
    board.user_color = Color::Black;
    EXPECT_FALSE(whiteIsAtTheBottom());
}

TEST_F(DisplayTest, TheHighlightLiesUnderThePiecesAndTheMarkersOverThem) {
    board.getAllMoves(rowsOf({"e4", "--"}));
    board.makeMove(0, 1);
    draw();
    EXPECT_TRUE(child(hbox1).visible);
    expectPlaces({{"hbox1", at("e2")}, {"hbox2", at("e4")}, {"wp1", at("e4")}});
    EXPECT_LT(depthOf(chess_board), depthOf(hbox2));
    EXPECT_LT(depthOf(hbox2), depthOf("wp1"));
    // The square's marker must be hit first even where a piece stands on it.
    for (Square square : sq_array)
        EXPECT_EQ(board.display().hitTest(at(square.name()))->name, square.name());

    // Switching the highlight off takes effect with the next move, not with a redraw.
    board.isHBon = false;
    draw();
    EXPECT_TRUE(child(hbox1).visible);
    board.makeMove(0, 1);
    EXPECT_FALSE(child(hbox1).visible);
    board.isHBon = true;
    // The empty move "--" has no squares to mark.
    board.makeMove(0, 2);
    EXPECT_FALSE(child(hbox2).visible);
}

TEST_F(DisplayTest, AMissingHalfMoveOnlySounds) {
    board.getAllMoves(rowsOf({"e4"}));
    // Columns 0 and 3 lie outside 1 to 2, and row 1 is past the only row. The pawn stays on e2,
    // yet each call sounds.
    board.makeMove(0, 0);
    board.makeMove(0, 3);
    board.makeMove(1, 1);
    EXPECT_EQ(board.position().getAssociatedPiece("e2").name(), "wp5");
    EXPECT_EQ(sounds, 3);
    sound_enabled = false;
    board.makeMove(0, 1);
    EXPECT_EQ(sounds, 3);
}

TEST_F(DisplayTest, CountsWhatIsMissingFromTheInitialSet) {
    draw();
    board.setGame("QQ2k3/ppppppp1/8/8/8/8/8/1N2K3 w");
    // The queen's picture stays until draw() brings the display up to the new position.
    EXPECT_TRUE(child("bq1").visible);
    draw();
    EXPECT_FALSE(child("bq1").visible);

    std::string counts;
    for (Piece sort : capturable)
        counts += child(counterOf(sort)).text;
    // White's five kinds come first, then Black's. White has no pawns, so 8 are missing, and one
    // knight, so 1 is. Its two queens exceed the initial one and count as 0, not -1. Black lacks
    // one pawn of eight.
    EXPECT_EQ(counts, "8122012221");
    EXPECT_EQ(child("dead_wq").alpha, 0.25);
    EXPECT_EQ(child("dead_bp").alpha, 1);
}

} // namespace
} // namespace tarvelo
