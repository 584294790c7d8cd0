// The games screen and the board screen, without a window.
#include "FakePlatform.h"
#include "QtPrinters.h"
#include "views/TarveloBoardView.h"
#include "views/TarveloGamesView.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

using enum Gestures::Phase;

const QString hint = "Swipe to navigate, Rotate to flip.";

// load() parses a text straight into the app; open() goes on through the games screen to the first
// game's board, as a user would. Calling open() again makes a new view on the same app, so
// settings carry over.
class GameViewsTest : public testing::Test {
protected:
    explicit GameViewsTest(const char* version = "QNX") : device(version) {}

    void load(const char* pgn) {
        app.closeFile();
        app.pgn_file = std::make_unique<PgnFile>(pgn);
        app.processDgList();
    }

    void open(const char* pgn) {
        load(pgn);
        TarveloGamesView games(app);
        games.pgnDgChange(0);
        games.viewClick();
        view = std::make_unique<TarveloBoardView>(app);
        // No window supplies a size here, so the view gets one by hand.
        view->setContainerSize({430, 350});
        view->ChessBoardLoaded();
    }

    // The move callout's label, and the information if it is not the hint.
    QString shown() const {
        return view->info() == hint ? view->moveLabel() : view->moveLabel() + " / " + view->info();
    }

    // What is shown after each of: first, previous, next, last, and a tap given as row and column.
    QString after(const QString& steps) {
        QStringList seen;
        for (const QString& step : steps.split(' ')) {
            if (step == "F")
                view->firstMoveFn();
            else if (step == "P")
                view->previousMoveFn();
            else if (step == "N")
                view->nextMoveFn();
            else if (step == "L")
                view->lastMoveFn();
            else
                view->moveDatagridItemChange(step[0].digitValue(), step[1].digitValue());
            seen << shown();
        }
        return seen.join(" | ");
    }

    const DisplayObject& child(const char* name) const { return view->board()->display()[name]; }

    FakePlatform device;
    Tarvelo app{device};
    std::unique_ptr<TarveloBoardView> view;
};

TEST_F(GameViewsTest, SearchSelectsAGameByItsNumber) {
    load("1. a3 [A \"\"] 1. b3 [A \"\"] 1. c3");
    TarveloGamesView games(app);
    EXPECT_FALSE(games.canView());
    games.pgnDatagrid_updateCompleteHandler();
    EXPECT_TRUE(games.canView());

    // There are three games, and the cases run in order. A number above 0 and up to 3 selects a
    // game, with 2.5 leading to index 1; the rest, such as 3.5, 0 or "nan", leave the selection at
    // 1.
    const std::pair<const char*, int> searches[]{{" 3 ", 2}, {"0.5", 0}, {"2.5", 1}, {"3.5", 1},
                                                 {"0", 1},   {"-1", 1},  {"nan", 1}, {"", 1}};
    for (const auto& [text, selected] : searches) {
        games.onSearchGame(text);
        EXPECT_EQ(games.selectedIndex(), selected) << text;
    }
    // Searching moves only the selection; viewClick() is what takes it over into data_index.
    EXPECT_EQ(app.data_index, 0);

    // The second click must not put another board on top of the first, so a single pop() leads
    // back to the home screen.
    games.viewClick();
    games.viewClick();
    EXPECT_EQ(app.data_index, 1);
    EXPECT_EQ(app.move_array.at(0).move[0], "b3");
    app.pop();
    EXPECT_EQ(app.screen(), Screen::Home);
}

TEST_F(GameViewsTest, TheGridAlwaysHasThreeColumns) {
    open("1. e4");
    EXPECT_EQ(view->gridColumns().join('|'), "#|?(W)|?(B)");
    // The later of two White tags wins.
    open(R"([Black "B"] [White "W1"] [White "W2"] 1. e4)");
    EXPECT_EQ(view->gridColumns().join('|'), "#|W2(W)|B(B)");
}

TEST_F(GameViewsTest, StepsThroughAnyShapeOfGame) {
    // In the first game, Previous stays at 1. e4 and Next stays at the result. The result is no
    // step of its own: it appears beside the label of 2. f4, so Previous from there goes to 1. ..
    // e5. In the second, "12" is an empty cell and "00" a move number, so neither changes what is
    // shown, while "11" is the result. With Black to move first, counting starts at 1 whatever
    // number the text gives, and White's cell "01" is empty.
    const std::array<const char*, 3> cases[]{
        {"1. e4 {x} e5 2. f4 1-0", "P N P N N N N P",
         "Moves | 1. e4 / x  | 1. e4 / x  | 1. .. e5 | 2. f4 | 2. f4 / Result: 1-0 | "
         "2. f4 / Result: 1-0 | 1. .. e5"},
        {"1. e4 e5 0-1", "L N F 12 11 00 02",
         "1. .. e5 | 1. .. e5 / Result: 0-1 | 1. e4 | 1. e4 | 1. e4 / Result: 0-1 | "
         "1. e4 / Result: 0-1 | 1. .. e5"},
        {"1. e4 e5", "N N N F 02", "1. e4 | 1. .. e5 | 1. .. e5 | 1. e4 | 1. .. e5"},
        {"1. e4 e5 2. f4", "L N 12", "2. f4 | 2. f4 | 2. f4"},
        {R"([FEN "4k3/8/8/8/8/8/8/4K3 b"] 9... Kd8 10. Kd1 *)", "01 N P N P L F",
         "Moves | 1. .. Kd8 | 1. .. Kd8 | 2. Kd1 | 1. .. Kd8 | 2. Kd1 | 1. .. Kd8"},
        {"1-0", "F L N", "Moves | Moves | Moves / Result: 1-0"},
        {"", "F N L P", "Moves | Moves | Moves | Moves"}};
    for (const auto& [pgn, steps, expected] : cases) {
        open(pgn);
        EXPECT_EQ(after(steps), expected) << pgn;
    }
}

TEST_F(GameViewsTest, AStepDrawsAndSoundsButTheResultDoesNeither) {
    open("1. e4 1-0");
    // A picture is not tied to one pawn: wp5 stands on e2 at the start, yet after the move the
    // pawn on e4 is drawn with wp1.
    EXPECT_EQ(child("wp5").position, child("e2").position);
    after("N N");
    EXPECT_EQ(child("wp1").position, child("e4").position);
    // Two steps were taken, but the second only showed the result and made no sound.
    EXPECT_EQ(device.sounds, 1);
}

TEST_F(GameViewsTest, TheGridOpensWithTheShownMoveSelected) {
    open("1. e4 e5 2. f4");
    view->moveCallOut_openHandler();
    after("N N");
    // The point is column, then row: (2, 0) is Black's first move, and (1, 1) below is 2. f4.
    EXPECT_EQ(view->selectedCell(), QPoint(2, 0));
    view->hideButtonClick();
    after("N");
    view->moveCallOut_openHandler();
    EXPECT_EQ(view->selectedCell(), QPoint(1, 1));
    EXPECT_EQ(device.sounds, 3);

    open("1. e4 1-0");
    // This cell holds the result, so no move is shown yet and the grid opens without a selection.
    after("02");
    view->moveCallOut_openHandler();
    EXPECT_EQ(view->selectedCell(), QPoint(-1, -1));
}

TEST_F(GameViewsTest, OnTheTabletASwipeCountsWhenItEnds) {
    open("1. e4 e5");
    view->onSwipe(-1, Begin);
    // The swipe's end counts only with a direction; 0 changes nothing.
    view->onSwipe(0, End);
    EXPECT_EQ(shown(), "Moves");
    view->onSwipe(-1, End);
    EXPECT_EQ(shown(), "1. e4");
}

struct AndroidViewsTest : GameViewsTest {
    AndroidViewsTest() : GameViewsTest("AND") {}
};

TEST_F(AndroidViewsTest, ASwipeCountsInAnyPhase) {
    open("1. e4 e5");
    view->onSwipe(-1, Update);
    EXPECT_EQ(shown(), "1. e4");
}

TEST_F(GameViewsTest, AutomaticPlayStepsUntilTheEnd) {
    for (const char* pgn : {"1. e4 e5 *", "1. e4 e5"}) {
        open(pgn);
        view->autoMoveEvent(true, "0.5");
        // At 0.5 seconds the steps fall at 500 and 1000 ms, so nothing has moved at 499 and both
        // moves are out at 1000. The tick at 1500 finds no further move and ends the play.
        device.pass(499);
        EXPECT_EQ(view->moveLabel(), "Moves");
        device.pass(501);
        EXPECT_EQ(view->moveLabel(), "1. .. e5");
        EXPECT_TRUE(view->autoMoving());
        device.pass(500);
        EXPECT_FALSE(view->autoMoving());
        EXPECT_FALSE(device.hasTimer());
    }
    EXPECT_EQ(view->secsPerMove(), "0.5");
}

TEST_F(GameViewsTest, NoTimerRunsWithoutSecondsOrAfterLeaving) {
    open("1. e4 e5");
    for (const char* seconds : {"", "0", "-2", "soon", "nan", "inf"}) {
        view->autoMoveEvent(true, seconds);
        EXPECT_FALSE(device.hasTimer()) << seconds;
        // An empty field leaves automatic play switched on though no timer runs; the other values
        // switch it off.
        EXPECT_EQ(view->autoMoving(), *seconds == '\0') << seconds;
    }
    // This is 1e33 milliseconds, more than a 64-bit count can hold. Starting and then stopping
    // must still leave no timer.
    view->autoMoveEvent(true, "1e30");
    view->autoMoveEvent(false, "1");
    EXPECT_FALSE(device.hasTimer());
    view->autoMoveEvent(true, "1");
    view->onBackKey();
    EXPECT_FALSE(device.hasTimer());
}

TEST_F(GameViewsTest, TheBoardAlwaysAgreesWithTheSettings) {
    // Compares the app's settings with what the board really draws. rotatedBoard has the opposite
    // sense: it is true while the board is not turned.
    const auto expectFlags = [this](bool turned, bool turning) {
        EXPECT_EQ(app.rotatedBoard, !turned);
        EXPECT_EQ(app.autoRotationToggleState, turning);
        EXPECT_EQ(view->board()->orientation().inverted, turned);
        EXPECT_EQ(view->board()->orientation().flip_flop, turning);
        EXPECT_EQ(child("bboard_border").visible, turned);
    };
    open("1. e4");
    view->onRotate(Update);
    expectFlags(false, false);
    view->onRotate(End);
    expectFlags(true, false);
    view->autoRotateToggle_changeHandler();
    expectFlags(true, true);
    view->highlightChange(false);

    // The new view has to take its flags from the app, since the earlier changes were made through
    // another view. That includes the highlight, checked after a move at the end.
    open("1. d4");
    expectFlags(true, true);
    view->onRotate(End);
    expectFlags(false, true);
    after("N");
    EXPECT_FALSE(child("hbox1").visible);
}

} // namespace
} // namespace tarvelo
