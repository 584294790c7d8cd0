// The real window, driven by touch and keys.
#include "FakePlatform.h"
#include "Fingers.h"
#include "QtPrinters.h"
#include "platform/BoardItem.h"
#include "views/Links.h"
#include "views/MainWindow.h"

#include <QTcpServer>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

constexpr auto twoGames = R"([White "First"] 1. a3 *
[White "Fool"] [Black "Sage"] 1. f3 {A poor start.} e5 2. g4 Qh4# 0-1)";

void collectVisible(QQuickItem* item, QList<QQuickItem*>& items) {
    if (!item->isVisible())
        return;
    items << item;
    for (QQuickItem* child : item->childItems())
        collectVisible(child, items);
}

class WindowTest : public testing::TestWithParam<QSize> {
protected:
    WindowTest() {
        window->resize(GetParam());
        window->requestActivate();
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
        throw std::runtime_error("not shown: " + name.toStdString());
    }

    static QRect boundsOf(const QQuickItem& item) {
        return item.mapRectToScene({0, 0, item.width(), item.height()}).toRect();
    }
    QRect boundsOf(const QString& name) { return boundsOf(get(name)); }
    QString textOf(const QString& name) { return get(name).property("text").toString(); }
    void tap(const QString& name) { fingers.tap(boundsOf(name).center()); }

    void swipe(int dx, int dy) {
        const QPoint centre = boundsOf("cbx").center();
        fingers.drag(centre, centre + QPoint(dx, dy));
    }

    void type(const QString& field, std::string_view text) {
        tap(field);
        QTest::keySequence(window, QKeySequence::SelectAll);
        for (char c : text)
            QTest::keyClick(window, c);
    }

    void openFile(std::string_view content, const char* name = "games.pgn") {
        device.write(name, content);
        tap("refreshBtn");
        tap("row 0");
        tap("viewButton");
        EXPECT_TRUE(find("bi"));
        device.pass(1000);
        ASSERT_TRUE(QTest::qWaitFor([this] { return app.screen() == Screen::Games; }, 120'000));
    }

    void openSecondGame(std::string_view content = twoGames) {
        openFile(content);
        tap("row 1");
        tap("viewButton");
    }

    // The average colour painted on the middle of a square.
    QColor colorOn(const char* square) {
        auto& item = dynamic_cast<BoardItem&>(get("cbx"));
        const auto [x, y] = item.board()->display()[square].position;
        const QRect middle = item.mapRectToScene({x - 5, y - 5, 10, 10}).toRect();
        const QImage painted = window->grabWindow().copy(middle);
        return painted.scaled(1, 1, {}, Qt::SmoothTransformation).pixelColor(0, 0);
    }

    void expectControlsFitForFingers() {
        for (const QQuickItem* item : visibleItems()) {
            if (!item->inherits("QQuickAbstractButton") && !item->inherits("QQuickTextField"))
                continue;
            SCOPED_TRACE(item->objectName().toStdString());
            EXPECT_GE(std::min(item->width(), item->height()), 44);
            const bool scrolls = item->objectName().contains(' ');
            if (!scrolls) {
                EXPECT_TRUE(QRect({}, window->size()).contains(boundsOf(*item)));
            }
        }
    }

    FakePlatform device;
    Tarvelo app{device};
    MainWindow main{app};
    QQuickWindow* window = main.window();
    Fingers fingers{window};
};

// For what does not depend on the size.
using PhoneTest = WindowTest;

TEST_P(WindowTest, FromAFileToItsResult) {
    expectControlsFitForFingers();
    openFile(twoGames);
    expectControlsFitForFingers();
    tap("row 1");
    tap("viewButton");
    EXPECT_GT(colorOn("e4").lightness(), 200) << "an empty light square";
    EXPECT_LT(colorOn("e7").lightness(), 110) << "a black pawn";

    swipe(-100, 10);
    EXPECT_EQ(textOf("moveCallOut"), "1. f3");
    EXPECT_EQ(textOf("swipeInfoLabel"), "A poor start. ");
    EXPECT_LT(colorOn("f2").blue(), colorOn("f2").red() - 40) << "the amber highlight";
    swipe(-100, 0);
    swipe(10, 100);
    swipe(100, 0);
    EXPECT_EQ(textOf("moveCallOut"), "1. f3");

    tap("moveCallOut");
    EXPECT_FALSE(boundsOf("cbx").intersects(boundsOf("moveDatagrid")));
    tap("cell 1 1");
    EXPECT_EQ(textOf("moveCallOut"), "2. g4");
    tap("lastButton");
    EXPECT_LT(colorOn("h4").lightness(), 110) << "the black queen";
    tap("nextButton");
    EXPECT_EQ(textOf("swipeInfoLabel"), "Result: 0-1");
    tap("previousButton");
    tap("firstButton");
    EXPECT_EQ(device.sounds, 7);

    tap("settingsCallOut");
    expectControlsFitForFingers();
    tap("settingsCallOut");
    tap("hideButton");
    EXPECT_FALSE(find("moveDatagrid"));
    tap("backButton");
    EXPECT_TRUE(get("row 1").property("highlighted").toBool());
    tap("backButton");
    EXPECT_FALSE(get("viewButton").isEnabled());
}

TEST_P(WindowTest, ALongCommentScrollsAndLeavesTheBoardAlone) {
    std::string comment;
    for (int i = 0; i < 500; ++i)
        comment += "word ";
    openSecondGame("* [A \"\"] 1. e4 {" + comment + "}");
    const QRect board = boundsOf("cbx");
    swipe(-100, 0);
    EXPECT_EQ(boundsOf("cbx"), board);
    EXPECT_EQ(textOf("swipeInfoLabel").toStdString(), comment);

    const QPoint top = boundsOf("swipeInfoLabel").topLeft();
    fingers.drag(top + QPoint(50, 80), top + QPoint(50, 5));
    EXPECT_LT(boundsOf("swipeInfoLabel").top(), top.y());
}

TEST_P(PhoneTest, TwoFingersOrTheKeysTurnAndStep) {
    openSecondGame();
    fingers.rotate(boundsOf("cbx").center(), 90);
    EXPECT_FALSE(app.rotatedBoard);
    EXPECT_EQ(textOf("moveCallOut"), "Moves");

    for (Qt::Key key : {Qt::Key_R, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
        QTest::keyClick(window, key);
    EXPECT_TRUE(app.rotatedBoard);
    EXPECT_EQ(textOf("moveCallOut"), "1. f3");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(app.screen(), Screen::Games);
}

TEST_P(PhoneTest, SettingsReachTheBoard) {
    openSecondGame();
    tap("settingsCallOut");
    tap("highlightToggle");
    tap("autoRotateToggle");
    EXPECT_FALSE(app.highlightToggleState);
    EXPECT_TRUE(app.autoRotationToggleState);

    type("secsPerMove", "2");
    tap("autoMoveToggle");
    EXPECT_EQ(textOf("autoMoveToggle"), "Stop automatic play");
    device.pass(10'000);
    EXPECT_EQ(textOf("swipeInfoLabel"), "Result: 0-1");
    EXPECT_EQ(textOf("autoMoveToggle"), "Play automatically");
}

TEST_P(PhoneTest, TheMoveGridOpensAtTheShownMove) {
    std::string game = "* [A \"\"] ";
    for (int i = 0; i < 30; ++i)
        game += "Nf3 Nf6 Ng1 Ng8 ";
    openSecondGame(game);
    for (int ply = 0; ply < 81; ++ply)
        QTest::keyClick(window, Qt::Key_Right);
    tap("moveCallOut");
    EXPECT_TRUE(boundsOf("moveDatagrid").contains(boundsOf("cell 40 1")));
    tap("lastButton");
    EXPECT_TRUE(boundsOf("moveDatagrid").contains(boundsOf("cell 59 2")));
}

TEST_P(PhoneTest, AMillionGamesCostOnlyTheRowsInSight) {
    std::string file;
    for (int i = 0; i < 1'000'000; ++i)
        file += "[A \"\"] * ";
    openFile(file);
    type("gameNumTI", "999999");
    tap("searchButton");
    EXPECT_LT(visibleItems().size(), 300);
    tap("viewButton");
    tap("backButton");
    EXPECT_TRUE(boundsOf("pgnDatagrid").contains(boundsOf("row 999998")));
    EXPECT_EQ(get("row 999998").property("label").toString(), "#999999: ? Vs ? , *");
}

TEST_P(PhoneTest, MarkupIsShownAndNotObeyed) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString image = QString("<img src='http://127.0.0.1:%1/x'>").arg(server.serverPort());
    const auto expectPlainText = [&] {
        for (const QQuickItem* item : visibleItems())
            if (item->inherits("QQuickText") &&
                item->property("text").toString().contains("<img")) {
                EXPECT_EQ(item->property("textFormat").toInt(), Qt::PlainText);
            }
    };

    openFile(QString(R"([White "%1"] [Event "%1"] 1.e<img>4 {%1})").arg(image).toStdString(),
             "<img src=x>.pgn");
    expectPlainText();
    tap("viewButton");
    tap("moveCallOut");
    tap("nextButton");
    expectPlainText();
    EXPECT_EQ(textOf("swipeInfoLabel"), image + ' ');
    tap("backButton");
    tap("backButton");
    expectPlainText();
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST_P(WindowTest, TheHelpCalloutIsModalUntilItIsClosed) {
    device.write("late.pgn");
    tap("calloutB");
    expectControlsFitForFingers();
    tap("siteLink");
    tap("mailLink");
    tap("refreshBtn");
    EXPECT_EQ(device.opened, (QStringList{address::site, address::mail}));
    EXPECT_FALSE(find("row 0"));
    tap("closeButton");
    tap("refreshBtn");
    EXPECT_TRUE(find("row 0"));
}

std::string nameOf(const testing::TestParamInfo<QSize>& size) {
    return std::to_string(size.param.width()) + 'x' + std::to_string(size.param.height());
}

INSTANTIATE_TEST_SUITE_P(, WindowTest,
                         testing::Values(QSize(360, 640), QSize(640, 360), QSize(1024, 600),
                                         QSize(600, 1024), QSize(1280, 800), QSize(800, 1280)),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(, PhoneTest, testing::Values(QSize(360, 640)), nameOf);

} // namespace
} // namespace tarvelo
