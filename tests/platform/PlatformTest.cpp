/*
 * Sends touch and mouse input to a board item in a real window and compares the move texts that
 * come out; smaller tests check picture sizes, a timer and the cutting of long labels. The fixture
 * is also the board's host: the board reports a move to sendMove(), which notes it, gives the turn
 * to the other side and plays it on the board, so the next gesture starts from the new position.
 */
#include "Fingers.h"
#include "platform/BoardItem.h"
#include "platform/DisplayText.h"
#include "platform/QtPlatform.h"

#include <QImageReader>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// A host that lets the user play both sides, and applies each move through the replay.
class PlayingHost : public testing::Test, public BoardHost {
protected:
    PlayingHost() {
        board.myHostParent = this;
        board.changeSkin("0");
        board.setGame();
        item.setSize(window.size());
        item.setBoard(&board);
        board.relayout(item.size());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void chessBoardResize() override { board.relayout(item.size()); }

    void sendMove(std::string_view text) override {
        sent.emplace_back(text);
        if (text == "0-1")
            return;
        // user_color passes to the other side before the move is played; the old value is the
        // mover. The row holds the text twice, so either column gives the right move.
        const Color mover = std::exchange(board.user_color, opponent(board.user_color));
        board.getAllMoves(std::array{MoveRow{{sent.back(), sent.back()}}}, true, mover);
        board.makeMove(0, static_cast<int>(index(mover)) + 1);
        chessBoardResize();
        board.foundResult();
    }

    QPoint at(const char* square) const {
        const auto [x, y] = board.display()[square].position;
        return QPointF(x, y).toPoint();
    }

    // Members are destroyed in reverse order, so the item goes before the board and the window it
    // points to.
    struct Window : QQuickWindow {
        Window() { resize(430, 350); }
    } window;
    LiveBoard board;
    BoardItem item{window.contentItem()};
    Fingers fingers{&window};
    std::vector<std::string> sent;
};

TEST_F(PlayingHost, TouchAndMouseReachMoveEntry) {
    fingers.drag(at("e2"), at("e4"));
    EXPECT_TRUE(sent.empty());

    board.startListeningForMove(true);
    // A pawn cannot go from f2 to f5, so the list of sent moves starts with f3.
    fingers.drag(at("f2"), at("f5"));
    fingers.drag(at("f2"), at("f3"));
    QTest::mousePress(&window, Qt::LeftButton, {}, at("e7"));
    QTest::mouseMove(&window, at("a4"));
    // a4 is an empty light square, so a dark centre can only come from the pawn under the pointer.
    EXPECT_LT(window.grabWindow().pixelColor(at("a4")).lightness(), 90) << "the carried pawn";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at("e5"));

    board.startListeningForMove(false);
    fingers.tap(at("g2"));
    fingers.tap(at("g4"));
    QTest::mouseClick(&window, Qt::LeftButton, {}, at("d8"));
    QTest::mouseClick(&window, Qt::LeftButton, {}, at("h4"));
    EXPECT_EQ(sent, (std::vector<std::string>{"f3", "e5", "g4", "Qh4", "0-1"}));
}

TEST_F(PlayingHost, EveryPictureIsPackagedWithTheProportionsThatTheLayoutAssumes) {
    for (const DisplayObject* child : board.display().children()) {
        if (child->format)
            continue;
        const QSize size = QImageReader(pathOfAsset(child->asset)).size();
        // An unreadable picture has the size -1 by -1, which would pass the comparison below when
        // the aspect is 1.
        EXPECT_TRUE(size.isValid()) << child->asset;
        EXPECT_EQ(size.width(), size.height() * child->aspect) << child->asset;
    }
}

TEST(QtPlatform, ATimerRepeatsUntilItsOwnTickDestroysIt) {
    QtPlatform platform;
    int ticks = 0;
    std::unique_ptr<Timer> timer = platform.startTimer(std::chrono::milliseconds(1), [&] {
        if (++ticks == 3)
            timer.reset();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer; }));
    Fingers::settle();
    EXPECT_EQ(ticks, 3);
}

TEST(DisplayText, CutsOffWhatNoLabelCouldLayOut) {
    EXPECT_EQ(displayText(std::string(1'000'000, 'x')), QString(longestLine, 'x') + u'…');
}

} // namespace
} // namespace tarvelo
