// The real window, driven by touch and keys.
#include "WindowFixture.h"
#include "views/Links.h"

#include <QTcpServer>

namespace tarvelo {
namespace {

// No two games have a text, a move or a start position in common.
constexpr auto threeGames = R"([Event "One"] [White "First"] [Black "Other"] 1. a3 *
[Event "Club"] [White "Fool"] [Black "Sage"] [Result "0-1"]
1. f3 {A poor start.} e5 2. g4 Qh4# {Mate!} 0-1
[Event "Study"] [White "Pawn"] [Black "King"] [FEN "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"]
1. e4 Kd7 2. e5 Ke6 3. Ke2 Kxe5 1/2-1/2)";

// Fills the information panel when the shown move has no comment.
const QString hint = "Swipe to navigate, Rotate to flip.";

using WindowTest = WindowFixture;

// For what does not depend on the size.
class PhoneTest : public WindowFixture {};

TEST_P(WindowTest, FromAFileToItsResult) {
    expectControlsFitForFingers();
    openFile(threeGames);
    expectControlsFitForFingers();
    tap("row 1");
    tap("viewButton");
    expectTheWholeBoardInSight();
    EXPECT_EQ(textsIn("titleBar"), "Fool – Sage|Club|Moves");
    EXPECT_GT(colorOn("e4").lightness(), 200) << "an empty light square";
    EXPECT_LT(colorOn("e7").lightness(), 110) << "a black pawn";

    // A slight slant still counts as a swipe to the side.
    swipe(-100, 10);
    EXPECT_EQ(textsIn("moveCallOut"), "1. f3");
    EXPECT_EQ(textsIn("infoPanel"), "A poor start. ");
    // Amber has much less blue than red, while the bare square has more blue than red.
    EXPECT_LT(colorOn("f2").blue(), colorOn("f2").red() - 40) << "the amber highlight";
    swipe(-100, 0);
    EXPECT_EQ(textsIn("infoPanel"), hint);
    // A mostly vertical drag is no step. The swipe after it goes back from 1. .. e5, which would
    // show another move if this one had counted.
    swipe(10, 100);
    swipe(100, 0);
    EXPECT_EQ(textsIn("moveCallOut"), "1. f3");

    tap("moveCallOut");
    expectTheWholeBoardInSight();
    // Row 0, column 2 is Black's first move.
    tap("cell 0 2");
    EXPECT_EQ(textsIn("moveCallOut"), "1. .. e5");
    tap("lastButton");
    EXPECT_LT(colorOn("h4").lightness(), 110) << "the black queen";
    tap("nextButton");
    EXPECT_EQ(textsIn("infoPanel"), "Result: 0-1");
    // The result is not a step, so this goes from Qh4 to g4 and not back to Qh4.
    tap("previousButton");
    EXPECT_EQ(markedCells(), "g4");
    tap("firstButton");
    EXPECT_EQ(markedCells(), "f3");
    // Three swipes, the tapped cell, Last, Previous and First make seven; the vertical drag and
    // the result are silent.
    EXPECT_EQ(device.sounds, 7);

    tap("settingsCallOut");
    tap("autoMoveToggle");
    expectTheWholeBoardInSight();
    // With the seconds as the screen first offers them, this time brings one step, from f3 to e5.
    device.pass(3000);
    // A second tap closes the settings, so that the move grid can be read again.
    tap("settingsCallOut");
    EXPECT_EQ(markedCells(), "e5");
    tap("hideButton");
    EXPECT_FALSE(find("moveDatagrid"));
    tap("backButton");
    EXPECT_TRUE(isMarked("row 1"));
    tap("backButton");
    // Back on the home screen no file is selected, so there is nothing to open.
    EXPECT_FALSE(get("viewButton").isEnabled());
}

TEST_P(PhoneTest, TheListsShowAndOpenWhatIsTapped) {
    EXPECT_EQ(textOf("noticeLbl"), "Unable to find PGN files in your device, please refresh.");
    device.write("one.pgn", "[White \"Lone\"] *");
    device.write("three.pgn", threeGames);
    tap("refreshBtn");
    EXPECT_FALSE(find("bi"));
    EXPECT_GT(fillOf("viewButton").lightness(), 150) << "under a dark caption, though disabled";
    tapFile("one.pgn");
    // The order of the two files is open, so the expected row is worked out from its label; the
    // next check makes sure that just one row is marked.
    EXPECT_EQ(isMarked("row 0"), textsIn("row 0") == "one.pgn");
    EXPECT_NE(isMarked("row 0"), isMarked("row 1"));
    openSelectedFile();
    EXPECT_EQ(textsIn("titleBar"), "one|1 game|View");

    // Escape does the same as the back button.
    QTest::keyClick(window, Qt::Key_Escape);
    tapFile("three.pgn");
    openSelectedFile();
    EXPECT_EQ(textsIn("titleBar"), "three|3 games|View");
    EXPECT_EQ(textOf("noticeLbl"), "Please select a game and press View.");
    // On a narrow window the game's players take two labels; at 800 wide, below, they share one.
    EXPECT_EQ(textsIn("row 1"), "#2: Fool|Vs Sage , 0-1|Event: Club");
    EXPECT_TRUE(isMarked("row 0"));
    // The return key starts the search without the button, and game 3 is "row 2".
    type("gameNumTI", "3\r");
    EXPECT_TRUE(isMarked("row 2"));
    EXPECT_FALSE(isMarked("row 0"));
    window->resize(800, 600);
    EXPECT_EQ(textsIn("row 1"), "#2: Fool Vs Sage , 0-1|Event: Club");

    tap("viewButton");
    EXPECT_EQ(textsIn("titleBar"), "Pawn – King|Study|Moves");
    // The board must start from the position in the FEN tag, not from the usual one.
    EXPECT_EQ(piecesShown(), "bk e8, wk e1, wp e2");
}

TEST_P(PhoneTest, TheGridAndTheBoardShowTheSameMove) {
    openFile(threeGames);
    tap("row 2");
    tap("viewButton");
    tap("moveCallOut");
    EXPECT_EQ(textsIn("gridHeadings"), "#|Pawn(W)|King(B)");
    // The cell's parent is the whole row: number, White's move, Black's move.
    EXPECT_EQ(textsIn(*get("cell 1 1").parentItem()), "2|e5|Ke6");
    // The grid is open before a move is shown, so no cell may be marked.
    EXPECT_EQ(markedCells(), "");

    // Each tap goes on from the one before: Previous starts at 3. Ke2 and so reaches 2. .. Ke6.
    // The last move takes the pawn on e5, which leaves only the two kings.
    const std::array<const char*, 4> taps[]{
        {"nextButton", "1. e4", "e4", "bk e8, wk e1, wp e4"},
        {"cell 2 1", "3. Ke2", "Ke2", "bk e6, wk e2, wp e5"},
        {"previousButton", "2. .. Ke6", "Ke6", "bk e6, wk e1, wp e5"},
        {"firstButton", "1. e4", "e4", "bk e8, wk e1, wp e4"},
        {"lastButton", "3. .. Kxe5", "Kxe5", "bk e5, wk e2"}};
    for (const auto& [control, label, cell, pieces] : taps) {
        SCOPED_TRACE(control);
        tap(control);
        EXPECT_EQ(textsIn("moveCallOut"), label);
        EXPECT_EQ(markedCells(), cell);
        EXPECT_EQ(piecesShown(), pieces);
    }

    tap("moveCallOut");
    EXPECT_FALSE(find("moveDatagrid"));
    // Steps back from 3. .. Kxe5 while the grid is closed, so on opening again it has to catch up
    // and mark Ke2.
    swipe(100, 0);
    tap("settingsCallOut");
    tap("moveCallOut");
    EXPECT_EQ(markedCells(), "Ke2");
    // The move grid takes the place of the settings.
    EXPECT_FALSE(find("secsPerMove"));
}

TEST_P(WindowTest, ALongCommentScrollsAndLeavesTheBoardAlone) {
    std::string comment;
    for (int i = 0; i < 500; ++i)
        comment += "word ";
    // The first game is just "*", so the long comment belongs to the second one, which the helper
    // opens.
    openSecondGame("* [A \"\"] 1. e4 {" + comment + "}");
    const QRect board = boundsOf("cbx");
    swipe(-100, 0);
    // 500 words make 2500 characters, far more than the panel shows; they must not squeeze the
    // board.
    EXPECT_EQ(boundsOf("cbx"), board);
    EXPECT_EQ(textOf("swipeInfoLabel").toStdString(), comment);

    const QPoint top = boundsOf("swipeInfoLabel").topLeft();
    // Dragging 45 pixels upwards scrolls the text, so its top edge moves up.
    fingers.drag(top + QPoint(50, 50), top + QPoint(50, 5));
    EXPECT_LT(boundsOf("swipeInfoLabel").top(), top.y());
}

TEST_P(PhoneTest, ATwistTurnsTheBoardAndIsNoSwipe) {
    openSecondGame(threeGames);
    swipe(-100, 0);
    swipe(-100, 0);
    const QPoint centre = boundsOf("cbx").center();
    // The larger slip moves both fingers sideways as far as a swipe might. Lifting either finger
    // first must not leave the other one's movement to count as a step. A quarter turn one way
    // puts Black at the bottom, and the next one turns the board back.
    for (int slip : {2, -40}) {
        for (int firstToLift : {0, 1}) {
            fingers.rotate(centre, firstToLift == 0 ? 90 : -90, {slip, 0}, firstToLift);
            EXPECT_EQ(whiteIsAtTheBottom(), firstToLift == 1);
        }
    }
    // Five degrees are too few to turn the board, and two fingers moving sideways are not a swipe.
    // A cancelled drag does nothing either.
    fingers.rotate(centre, 5, {40, 0}, 0);
    fingers.cancelledDrag(centre, centre - QPoint(100, 0));
    EXPECT_TRUE(whiteIsAtTheBottom());
    // The sounds are still those of the two swipes at the start, so no twist made a step.
    EXPECT_EQ(device.sounds, 2);

    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    // The mouse moves in steps of 20 pixels, as a hand would, and counts as one swipe to 2. g4.
    // The touch swipe after it then reaches 2. .. Qh4#.
    for (int way = 20; way <= 100; way += 20)
        QTest::mouseMove(window, centre - QPoint(way, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre - QPoint(100, 0));
    swipe(-100, 0);
    EXPECT_EQ(textsIn("moveCallOut"), "2. .. Qh4#");
}

TEST_P(PhoneTest, TheKeysTurnAndStep) {
    openSecondGame(threeGames);
    tap("settingsCallOut");
    // Gives the text field the focus and then hides it. The keys must still reach the board and
    // not the hidden field.
    tap("secsPerMove");
    tap("settingsCallOut");
    for (Qt::Key key : {Qt::Key_R, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
        QTest::keyClick(window, key);
    EXPECT_FALSE(whiteIsAtTheBottom());
    // Two steps forward and one back leave only 1. f3, so the pawn is on e7 again; the colour is
    // read from the turned board.
    EXPECT_LT(colorOn("e7").lightness(), 110) << "a black pawn";
    EXPECT_EQ(textsIn("moveCallOut"), "1. f3");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(app.screen(), Screen::Games);
}

TEST_P(PhoneTest, SettingsReachTheBoardAndOutlastIt) {
    openSecondGame(threeGames);
    tap("settingsCallOut");
    tap("highlightToggle");
    swipe(-100, 0);
    EXPECT_GT(colorOn("f2").blue(), colorOn("f2").red()) << "no highlight";
    EXPECT_TRUE(whiteIsAtTheBottom());
    tap("autoRotateToggle");
    // After 1. f3 it is Black's turn, so switching this on turns the board at once.
    EXPECT_FALSE(whiteIsAtTheBottom());
    // A comma is taken as a decimal point.
    type("secsPerMove", "1,5");
    // Starts automatic play with this number and leaves while it is running; the number must still
    // be there when the board opens again.
    tap("autoMoveToggle");

    tap("backButton");
    tap("viewButton");
    tap("settingsCallOut");
    // The board screen was closed and opened again, so these values come from the app's settings
    // and not from the old controls.
    EXPECT_FALSE(get("highlightToggle").property("checked").toBool());
    EXPECT_TRUE(get("autoRotateToggle").property("checked").toBool());
    EXPECT_EQ(textOf("secsPerMove"), "1.5");
}

TEST_P(PhoneTest, AutomaticPlayRunsWhileItsButtonSaysSo) {
    openSecondGame(threeGames);
    tap("settingsCallOut");
    // The field keeps only characters that fit a number, so this leaves "0", and zero seconds do
    // not start automatic play.
    type("secsPerMove", "-0x");
    EXPECT_EQ(textOf("secsPerMove"), "0");
    tap("autoMoveToggle");
    EXPECT_EQ(textsIn("autoMoveToggle"), "Play automatically");

    type("secsPerMove", "2");
    tap("autoMoveToggle");
    EXPECT_EQ(textsIn("autoMoveToggle"), "Stop automatic play");
    // Two steps at 2 seconds each, to 1. f3 and 1. .. e5. Once stopped, another 10 seconds change
    // nothing.
    device.pass(4000);
    tap("autoMoveToggle");
    device.pass(10'000);
    EXPECT_EQ(textsIn("moveCallOut"), "1. .. e5");

    tap("autoMoveToggle");
    // Three more steps: 2. g4, Qh4# and the result. Play ends there, and the button's caption must
    // follow.
    device.pass(6000);
    EXPECT_EQ(textsIn("infoPanel"), "Result: 0-1");
    EXPECT_EQ(textsIn("autoMoveToggle"), "Play automatically");
}

TEST_P(PhoneTest, TheBoardScreenFitsOnEitherSideOfEveryChangeOfLayout) {
    openSecondGame(threeGames);
    // Both panels are tried, as each needs its own share of the window.
    for (const char* button : {"moveCallOut", "settingsCallOut"}) {
        tap(button);
        // Neighbouring sizes such as 479 and 480 lie on the two sides of a change in layout, where
        // an item is most easily pushed out. The smallest size the window allows is tried as well.
        for (int width : {window->minimumWidth(), 479, 480, 559, 560, 900}) {
            for (int height : {window->minimumHeight(), 479, 480, 551, 552, 560, 900}) {
                SCOPED_TRACE(std::to_string(width) + 'x' + std::to_string(height));
                window->resize(width, height);
                expectTheWholeBoardInSight();
            }
        }
    }
}

TEST_P(PhoneTest, LineBreaksAndLongNamesPushNothingOutOfSight) {
    // The line separator breaks a line in rich and plain text alike, so 200 of them would make a
    // label very tall if shown as they are.
    const QString game = QString(R"([White "a%1z"] [Black "%2"] [Result "1-0"] *)")
                             .arg(QString(200, QChar::LineSeparator), QString(200, 'b'));
    openFile(game.toStdString(), (std::string(200, '\n') + ".pgn").c_str());
    expectControlsFitForFingers();
    const auto items = visibleItems();
    const auto result = std::ranges::find_if(items, [](const QQuickItem* item) {
        return item->property("text").toString().endsWith("1-0");
    });
    ASSERT_NE(result, items.end());
    // Cutting in the middle keeps both ends, so the result at the end of the label stays readable.
    EXPECT_EQ((*result)->property("elide").toInt(), Qt::ElideMiddle);
    EXPECT_TRUE(boundsOf("row 0").contains(boundsOf(**result)));
    tap("viewButton");
    expectTheWholeBoardInSight();
}

TEST_P(PhoneTest, TheMoveGridOpensAtTheShownMove) {
    std::string game = "* [A \"\"] ";
    for (int i = 0; i < 30; ++i)
        game += "Nf3 Nf6 Ng1 Ng8 ";
    openSecondGame(game);
    // 81 steps end on White's move in row 40, since 81 = 2 * 40 + 1. The 30 rounds of four moves
    // fill rows 0 to 59, so the last move is "cell 59 2".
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
    // The bound is far below the number of games, so it fails if the list creates an item for each
    // row.
    EXPECT_LT(visibleItems().size(), 300);
    tap("viewButton");
    tap("backButton");
    // Returning from the board must bring the list back to the selected game, not to its top.
    EXPECT_TRUE(boundsOf("pgnDatagrid").contains(boundsOf("row 999998")));
    EXPECT_EQ(get("row 999998").property("label").toString(), "#999999: ? Vs ? , *");

    type("gameNumTI", "500000");
    tap("searchButton");
    // The row's position in the list can shift as the window changes shape, so the selected game
    // must be scrolled back into sight each time.
    for (QSize size : {QSize(640, 360), QSize(320, 320), QSize(1280, 800), QSize(360, 640)}) {
        window->resize(size);
        Fingers::settle();
        EXPECT_TRUE(boundsOf("pgnDatagrid").contains(boundsOf("row 499999")));
    }
}

TEST_P(PhoneTest, MarkupIsShownAndNotObeyed) {
    // If a label treated the image tag as markup, Qt would try to load it from this local server,
    // and a connection would be waiting at the end.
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

    // arg() replaces each %1, so the tag ends up in the player's name, the event and the comment;
    // the move text and the file name carry tags of their own.
    openFile(QString(R"([White "%1"] [Event "%1"] 1.e<img>4 {%1})").arg(image).toStdString(),
             "<img src=x>.pgn");
    expectPlainText();
    tap("viewButton");
    tap("moveCallOut");
    tap("nextButton");
    expectPlainText();
    EXPECT_EQ(textOf("swipeInfoLabel"), image + ' ');
    // Goes back to the home screen, where the file's name is shown.
    tap("backButton");
    tap("backButton");
    expectPlainText();
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST_P(WindowTest, TheHelpCalloutIsModalUntilItIsClosed) {
    // The file exists before the callout opens, so a refresh that got through would show it as
    // "row 0". The tap on the covered button must have no effect until the callout is closed.
    device.write("late.pgn");
    tap("calloutB");
    expectControlsFitForFingers();
    EXPECT_TRUE(textsIn(*window->contentItem()).contains("arrow keys, and turn it with R"));
    EXPECT_TRUE(textsIn("mailLink").contains('@'));
    EXPECT_FALSE(textsIn("siteLink").contains('@'));
    tap("siteLink");
    tap("mailLink");
    tap("refreshBtn");
    EXPECT_EQ(device.opened, (QStringList{address::site, address::mail}));
    EXPECT_FALSE(find("row 0"));
    tap("closeButton");
    tap("refreshBtn");
    EXPECT_TRUE(find("row 0"));
}

TEST_P(PhoneTest, TheAdvertAndTheHelpLeadToTheStore) {
    // The fake device's default name belongs to no store, so the flag is set by hand before the
    // links are used.
    app.is_iOS = true;
    tap("advert");
    tap("calloutB");
    tap("storeButton");
    EXPECT_EQ(device.opened, QStringList(2, address::iosStoreWeb));
}

// Names the tests by size, such as "360x640"; GoogleTest allows only letters, digits and
// underscores in such a name.
std::string nameOf(const testing::TestParamInfo<QSize>& size) {
    return std::to_string(size.param.width()) + 'x' + std::to_string(size.param.height());
}

// These sizes cover small and large windows, upright and lying, as well as a small square one.
INSTANTIATE_TEST_SUITE_P(, WindowTest,
                         testing::Values(QSize(320, 320), QSize(360, 640), QSize(640, 360),
                                         QSize(1024, 600), QSize(600, 1024), QSize(1280, 800),
                                         QSize(800, 1280)),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(, PhoneTest, testing::Values(QSize(360, 640)), nameOf);

} // namespace
} // namespace tarvelo
