/*
 * Feeds move entry with simulated pointer events and checks the outcome through drawn places, the
 * side to move and the words gathered in calls. Dragging is a press, a move and a release; tapping
 * is a press and release on one spot. An accepted move adds its name to calls and a refused one
 * adds redraw, so the string records both what happened and in which order.
 */
#include "BoardFixture.h"

namespace tarvelo {
namespace {

class MoveEntryTest : public BoardFixture {
protected:
    MoveEntryTest() { draw(); }

    void tap(std::string_view name) {
        board.entry().pointerPressed(at(name));
        board.entry().pointerReleased(at(name));
    }
    void pickUp(std::string_view name) {
        board.entry().pointerPressed(at(name));
        board.entry().pointerMoved(midAir);
    }
    void dropOn(std::string_view name) { board.entry().pointerReleased(at(name)); }

    static constexpr Point midAir{200, 180};
};

TEST_F(MoveEntryTest, AnAcceptedDropIsSentAndStaysInSight) {
    board.startListeningForMove(true);
    pickUp("e2");
    EXPECT_EQ(at("wp5"), midAir);
    EXPECT_EQ(depthOf("wp5"), 131);
    dropOn("e4");
    EXPECT_EQ(calls, "e4 ");
    EXPECT_EQ(at("wp5"), at("e4"));
    EXPECT_GT(depthOf("wp5"), depthOf("chess_board"));
    EXPECT_EQ(board.position().state.whose_turn, Color::Black);
    // The turn has passed, yet the grid still holds the pawn on e2: entry moves the drawn piece,
    // not the one in the position.
    EXPECT_EQ(board.position().getAssociatedPiece("e2").name(), "wp5");
}

TEST_F(MoveEntryTest, AnyOtherDropPutsThePieceBack) {
    board.startListeningForMove(true);
    // These are a square out of reach, the pawn's own square and a spot that is no square.
    // Emptying calls in each round proves one redraw per drop.
    for (const char* target : {"e5", "e2", "dead_wq"}) {
        pickUp("e2");
        dropOn(target);
        EXPECT_EQ(std::exchange(calls, ""), "redraw ") << target;
        EXPECT_EQ(at("wp5"), at("e2"));
    }
    pickUp("e2");
    board.entry().pointerReleased({-50, -50});
    EXPECT_EQ(at("wp5"), at("e2"));
    pickUp("e7");
    EXPECT_EQ(at("bp5"), at("e7"));
}

TEST_F(MoveEntryTest, StoppingOrANewPositionEndsADrag) {
    // The new position has to come last, because it leaves no pawn on e2 for another round to pick
    // up.
    const std::function<void()> interruptions[]{[this] { board.stopListeningForMove(true); },
                                                [this] { board.setGame("4k3/8/8/8/8/8/8/4K3"); }};
    for (const auto& interrupt : interruptions) {
        board.startListeningForMove(true);
        pickUp("e2");
        interrupt();
        board.entry().pointerMoved(at("e4"));
        EXPECT_EQ(at("wp5"), at("e2"));
        dropOn("e4");
        EXPECT_EQ(board.position().state.whose_turn, Color::White);
    }
}

TEST_F(MoveEntryTest, TwoTapsMakeAMove) {
    board.startListeningForMove(false);
    tap("g1");
    EXPECT_TRUE(child("hbox1").visible);
    EXPECT_EQ(at("hbox1"), at("g1"));
    tap("b1");
    EXPECT_FALSE(child("hbox1").visible);

    // Once b1 is picked, a tap off the squares and a press and release on different squares are
    // both ignored, so the pick survives until c3.
    tap("b1");
    tap("dead_wq");
    board.entry().pointerPressed(at("a3"));
    dropOn("h3");
    tap("c3");
    EXPECT_EQ(calls, "redraw Nc3 ");

    tap("e2");
    tap("e4");
    EXPECT_EQ(calls, "redraw Nc3 redraw ");
}

TEST_F(MoveEntryTest, HandlersAndTheSwitchAreIndependent) {
    board.changeClickType(true);
    EXPECT_FALSE(board.entry().hasHandlers());

    board.changeClickType(false);
    // Here each tap is answered by its own redraw, so the pair does not add up to e4.
    tap("e2");
    tap("e4");
    EXPECT_EQ(std::exchange(calls, ""), "redraw redraw ");

    board.startListeningForMove(true);
    EXPECT_FALSE(board.entry().clickType());
    board.stopListeningForMove(false);
    EXPECT_TRUE(board.entry().hasHandlers());
    board.stopListeningForMove(true);
    tap("e2");
    EXPECT_EQ(calls, "");
}

} // namespace
} // namespace tarvelo
