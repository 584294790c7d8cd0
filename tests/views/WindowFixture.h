// The real window on a fake device, with ways to touch it and to read what it shows.
#pragma once

#include "FakePlatform.h"
#include "Fingers.h"
#include "QtPrinters.h"
#include "board/display/Artwork.h"
#include "platform/BoardItem.h"
#include "views/MainWindow.h"

#include <gtest/gtest.h>

namespace tarvelo {

// Lists an item before its children and skips the whole branch below a hidden one. Visible here is
// Qt's flag: an item scrolled out of sight is still included.
inline void collectVisible(QQuickItem* item, QList<QQuickItem*>& items) {
    if (!item->isVisible())
        return;
    items << item;
    for (QQuickItem* child : item->childItems())
        collectVisible(child, items);
}

// Runs each test at the window size given as its parameter. Input goes through the window itself,
// and results are read from item properties or from painted pixels.
class WindowFixture : public testing::TestWithParam<QSize> {
protected:
    WindowFixture() {
        window->resize(GetParam());
        window->requestActivate();
        // Keys reach only an active window, so the test waits for that first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Draws a frame first, so that every layout is up to date.
    QList<QQuickItem*> visibleItems() {
        QCoreApplication::processEvents();
        window->grabWindow();
        QList<QQuickItem*> items;
        collectVisible(window->contentItem(), items);
        return items;
    }

    QQuickItem* find(const QString& name) {
        const auto items = visibleItems();
        const auto item = std::ranges::find(items, name, &QObject::objectName);
        return item == items.end() ? nullptr : *item;
    }

    QQuickItem& get(const QString& name) {
        if (QQuickItem* item = find(name))
            return *item;
        // Throwing fails the test at once, so callers may use the reference without a check. Use
        // find() where an item may rightly be absent.
        throw std::runtime_error("not shown: " + name.toStdString());
    }

    static QRect boundsOf(const QQuickItem& item) {
        return item.mapRectToScene({0, 0, item.width(), item.height()}).toRect();
    }
    QRect boundsOf(const QString& name) { return boundsOf(get(name)); }
    QString textOf(const QString& name) { return get(name).property("text").toString(); }

    // The labels in sight within an item, joined by "|".
    static QString textsIn(QQuickItem& parent) {
        QList<QQuickItem*> items;
        collectVisible(&parent, items);
        QStringList texts;
        for (const QQuickItem* item : items)
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
                texts << item->property("text").toString();
        return texts.join('|');
    }
    QString textsIn(const QString& name) { return textsIn(get(name)); }

    // The tap goes to a place in the window, not to the item, so whatever lies on top there
    // receives it. The test of the modal help callout relies on this.
    void tap(const QString& name) { fingers.tap(boundsOf(name).center()); }

    // Starts at the centre of the board; a negative dx steps forward through the game.
    void swipe(int dx, int dy) {
        const QPoint centre = boundsOf("cbx").center();
        fingers.drag(centre, centre + QPoint(dx, dy));
    }

    void type(const QString& field, std::string_view text) {
        tap(field);
        // Selecting the old text first lets the typed text replace it.
        QTest::keySequence(window, QKeySequence::SelectAll);
        for (char c : text)
            QTest::keyClick(window, c);
    }

    // The files come in no particular order.
    void tapFile(const QString& name) { tap(textsIn("row 0") == name ? "row 0" : "row 1"); }

    void openSelectedFile() {
        tap("viewButton");
        EXPECT_TRUE(find("bi"));
        EXPECT_EQ(textOf("noticeLbl"), "Loading file, please wait.");
        // Reading starts only after this second on the fake clock. From then on it takes real
        // time, hence the long limit for the largest file. A failed ASSERT leaves only this
        // helper, not the calling test.
        device.pass(1000);
        ASSERT_TRUE(QTest::qWaitFor([this] { return app.screen() == Screen::Games; }, 120'000));
    }

    // Taps the first row, so it opens the right file only when no other is listed.
    void openFile(std::string_view content, const char* name = "games.pgn") {
        device.write(name, content);
        tap("refreshBtn");
        tap("row 0");
        openSelectedFile();
    }

    // Rows count from 0, so "row 1" is the second game; the content must hold at least two.
    void openSecondGame(std::string_view content) {
        openFile(content);
        tap("row 1");
        tap("viewButton");
    }

    // The average colour painted on a part of the window.
    QColor colorOf(QRect part) {
        // Smooth scaling down to a single pixel does the averaging.
        return window->grabWindow()
            .copy(part)
            .scaled(1, 1, {}, Qt::SmoothTransformation)
            .pixelColor(0, 0);
    }

    // The same near an item's left edge, clear of its border and its text.
    QColor fillOf(const QString& name) {
        const QRect bounds = boundsOf(name);
        return colorOf({bounds.left() + 5, bounds.center().y(), 2, 2});
    }
    // A mark is told by its strong colour: saturation runs from 0 for grey to 255.
    bool isMarked(const QString& name) { return fillOf(name).hsvSaturation() > 80; }

    // The move grid's marked cells, as their texts.
    QString markedCells() {
        QStringList texts;
        // Cells scrolled out of the grid are left out, because the pixels at their place belong to
        // something else.
        for (QQuickItem* item : visibleItems())
            if (item->objectName().startsWith("cell") &&
                boundsOf("moveDatagrid").contains(boundsOf(*item).center()) &&
                isMarked(item->objectName()))
                texts << textsIn(*item);
        return texts.join('|');
    }

    const DisplayTree& display() { return dynamic_cast<BoardItem&>(get("cbx")).board()->display(); }

    // An object's position is its centre, and share shrinks the square around it. With width 40 at
    // (100, 100) and a share of 0.25, the square runs from 95 to 105 both ways.
    QRect boundsOnBoard(std::string_view name, double share = 1) {
        const DisplayObject& object = display()[name];
        const double side = object.width * share;
        const auto [x, y] = object.position;
        return get("cbx").mapRectToScene({x - side / 2, y - side / 2, side, side}).toRect();
    }
    // Reads the middle quarter of the side, which a piece covers if it stands there.
    QColor colorOn(const char* square) { return colorOf(boundsOnBoard(square, 0.25)); }
    // Window coordinates grow downwards, so the lower square has the larger y.
    bool whiteIsAtTheBottom() { return boundsOnBoard("a1").y() > boundsOnBoard("a8").y(); }

    // Every piece in sight, such as "wk e1", sorted.
    QString piecesShown() {
        // Takes the first two letters of a picture's name, so "wp5" becomes "wp", and asks the
        // board which square lies under its centre. A visible piece must therefore stand over a
        // square.
        const DisplayTree& tree = display();
        QStringList pieces;
        for (Piece piece : allPieces())
            if (const DisplayObject& clip = tree[piece.name()]; clip.visible)
                pieces << QString::fromStdString(clip.name.substr(0, 2) + ' ' +
                                                 tree.hitTest(clip.position)->name);
        pieces.sort();
        return pieces.join(", ");
    }

    void expectControlsFitForFingers() {
        for (const QQuickItem* item : visibleItems()) {
            if (!item->inherits("QQuickAbstractButton") && !item->inherits("QQuickTextField"))
                continue;
            SCOPED_TRACE(item->objectName().toStdString());
            EXPECT_GE(std::min(item->width(), item->height()), 44);
            // Names with a space, such as "row 1" or "cell 0 2", belong to scrolling lists and may
            // lie partly outside the window.
            const bool scrolls = item->objectName().contains(' ');
            if (!scrolls) {
                EXPECT_TRUE(QRect({}, window->size()).contains(boundsOf(*item)));
            }
        }
    }

    void expectTheWholeBoardInSight() {
        expectControlsFitForFingers();
        const QRect board = boundsOnBoard(chess_board);
        EXPECT_GE(board.width(), 125);
        EXPECT_GE(boundsOf("infoPanel").height(), 56);
        // Starts with the whole window and takes away each item's area in turn. An item that
        // sticks out of the window or overlaps an earlier one is no longer covered by what is
        // left, so one check finds both.
        QRegion free(0, 0, window->width(), window->height());
        for (const char* name :
             {"titleBar", "cbx", "infoPanel", "moveDatagrid", "nextButton", "highlightToggle",
              "autoRotateToggle", "secsPerMove", "autoMoveToggle"}) {
            // Panels that are closed at the moment are simply skipped.
            if (const QQuickItem* item = find(name)) {
                const QRect bounds = boundsOf(*item);
                EXPECT_TRUE(QRegion(bounds).subtracted(free).isEmpty()) << name;
                free -= bounds;
            }
        }
        EXPECT_TRUE(boundsOf("cbx").contains(board));
    }

    // The order matters: the app refers to the device and the main window to the app, so each is
    // built after, and destroyed before, what it uses.
    FakePlatform device;
    Tarvelo app{device};
    MainWindow main{app};
    QQuickWindow* window = main.window();
    Fingers fingers{window};
};

} // namespace tarvelo
