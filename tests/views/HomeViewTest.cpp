/*
 * Runs the home screen's logic on a fake device: listing game files, reading the chosen one and
 * opening store links. Files have to be written before onRefresh(), which is what updates the
 * list. After a file is opened, the device's clock must pass 1000 ms before reading starts; the
 * reading itself takes real time, so the tests then wait until the screen is no longer busy.
 */
#include "FakePlatform.h"
#include "QtPrinters.h"
#include "views/Links.h"
#include "views/TarveloHomeView.h"

#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace tarvelo {
namespace {

class HomeViewTest : public testing::Test {
protected:
    void open(const char* name) {
        // A name that is not listed gives the index -1.
        home.pgnListChange(static_cast<int>(home.fileNames().indexOf(name)));
        home.viewButtonClick();
    }

    void finishReading() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !home.busy(); }, 60'000));
    }

    FakePlatform device;
    Tarvelo app{device};
    TarveloHomeView home{app};
};

TEST(Tarvelo, KnowsItsPlatformByThreeLetters) {
    // The flags are Android, iOS, BB and iOSorBB. The comparison minds upper and lower case, and
    // the last flag holds for whatever is not Android, so "and" sets it alone.
    const std::pair<const char*, std::array<bool, 4>> cases[]{
        {"AND 11", {true, false, false, false}},
        {"IOS 17", {false, true, false, true}},
        {"QNX", {false, false, true, true}},
        {"and", {false, false, false, true}}};
    for (const auto& [version, flags] : cases) {
        FakePlatform device(version);
        const Tarvelo app(device);
        EXPECT_EQ((std::array{app.is_android, app.is_iOS, app.is_BB, app.is_iOSorBB}), flags);
    }
}

TEST_F(HomeViewTest, ListsDocumentsAndThenTheFirstDownloadsFolder) {
    // Only z.pgn and f.pgn qualify: hidden files, other endings, an ending in capitals and
    // ordinary subfolders are passed over.
    for (const char* path :
         {"z.pgn", "b.PGN", ".c.pgn", "d.pgn.txt", "sub/e.pgn", "download/f.pgn"})
        device.write(path);
    home.onRefresh();
    EXPECT_EQ(home.fileNames().join(' '), "z.pgn f.pgn");
    EXPECT_EQ(home.notice(), "Please select a pgn file and press Open.");

    // This folder comes before "download", and only one such folder is used, so g.pgn replaces
    // f.pgn.
    device.write("../shared/downloads/g.pgn");
    home.onRefresh();
    EXPECT_EQ(home.fileNames().join(' '), "z.pgn g.pgn");

    // The first folder that exists is used even if it holds no games, so this one hides both f.pgn
    // and g.pgn.
    device.write("downloads/none.txt");
    home.onRefresh();
    EXPECT_EQ(home.fileNames().join(' '), "z.pgn");
}

TEST(HomeView, SaysWhereNothingWasFound) {
    // The first file lies outside the documents folder and leaves it empty, which on Android is
    // reported as not accessible. On iOS a downloads folder is not searched.
    const std::array<const char*, 3> cases[]{
        {"AND", "../elsewhere",
         "Directory not accessible, please ensure its not mouted as USB storage device."},
        {"AND", "notes.txt",
         "No PGN File found in your root directory ('/sdcard'), refresh if added recently."},
        {"IOS", "downloads/unseen.pgn",
         "No PGN File found in your app directory, refresh if added recently."},
        {"QNX", "notes.txt",
         "No PGN File found in your document directory, refresh if added recently."}};
    for (const auto& [version, file, notice] : cases) {
        FakePlatform device(version);
        device.write(file);
        Tarvelo app(device);
        TarveloHomeView home(app);
        EXPECT_EQ(home.notice(), "Unable to find PGN files in your device, please refresh.");
        home.onRefresh();
        EXPECT_EQ(home.notice(), notice);
    }
}

TEST_F(HomeViewTest, ReadsWhatIsSelectedWhenTheFirstWaitEnds) {
    device.write("one.pgn", "1. e4");
    device.write("two.pgn", "1. d4 [Event \"second\"]");
    home.onRefresh();
    EXPECT_FALSE(home.canOpen());

    open("one.pgn");
    EXPECT_EQ(home.notice(), "Loading file, please wait.");
    EXPECT_TRUE(home.busy());
    EXPECT_FALSE(home.canOpen());
    device.pass(999);
    open("two.pgn");
    // Opening again neither restarts nor cancels the wait. It ends 999 + 1 ms after the first
    // press, and the file selected at that moment is the one read.
    EXPECT_TRUE(device.hasTimer());
    device.pass(1);
    EXPECT_FALSE(device.hasTimer());

    finishReading();
    EXPECT_EQ(app.screen(), Screen::Games);
    EXPECT_EQ(app.fileName, "two");
    // A tag after moves begins a new game, so this text holds two.
    EXPECT_EQ(app.pgnDatagridArray.rowCount(), 2);
}

TEST_F(HomeViewTest, RefreshDuringTheWaitReadsNothing) {
    device.write("one.pgn");
    home.onRefresh();
    open("one.pgn");
    // Refreshing drops the pending wait, so the clock can pass the full second without a file
    // being read.
    home.onRefresh();
    EXPECT_FALSE(home.busy());
    device.pass(1000);
    EXPECT_FALSE(home.busy());
    EXPECT_EQ(app.screen(), Screen::Home);
}

TEST_F(HomeViewTest, SaysWhyAFileCannotBeRead) {
    // Makes a folder whose name ends like a game file.
    device.write("folder.pgn/inside");
    // Opening a pipe to read can block until someone writes to it, so it has to be turned down
    // before that.
    ASSERT_EQ(mkfifo((device.documentsFolder() / "pipe.pgn").c_str(), 0600), 0);
    // Resizing only sets the length, here 2^40 bytes or 1 TiB; a file system with sparse files
    // uses almost no disk space for it.
    fs::resize_file(device.write("huge.pgn"), 1ULL << 40);
    const fs::path gone = device.write("gone.pgn");
    home.onRefresh();
    // Removed only after the refresh, so that the list still names it.
    fs::remove(gone);

    const std::pair<const char*, const char*> cases[]{
        {"folder.pgn", "Unable to open folder.pgn: it is not a regular file."},
        {"pipe.pgn", "Unable to open pipe.pgn: it is not a regular file."},
        {"huge.pgn", "Unable to open huge.pgn: it is too large for this device's memory."},
        {"gone.pgn", "Unable to open gone.pgn: it is no longer there."}};
    for (const auto& [name, notice] : cases) {
        open(name);
        device.pass(1000);
        finishReading();
        EXPECT_EQ(home.notice(), notice);
        EXPECT_EQ(app.screen(), Screen::Home);
    }
}

TEST(StoreLink, FallsBackToTheWebOnAndroidAndTheTablet) {
    // The store app's address is tried first, and the web address follows only if that fails. iOS
    // goes straight to the web, and an unknown system opens nothing.
    const std::tuple<const char*, bool, QStringList> cases[]{
        {"AND", true, {address::androidStoreApp}},
        {"AND", false, {address::androidStoreApp, address::androidStoreWeb}},
        {"QNX", false, {address::tabletStoreApp, address::tabletStoreWeb}},
        {"IOS", false, {address::iosStoreWeb}},
        {"DEBIAN", true, {}}};
    for (const auto& [version, hasStoreApp, opened] : cases) {
        FakePlatform device(version);
        device.hasStoreApp = hasStoreApp;
        Tarvelo app(device);
        TarveloHomeView home(app);
        home.onAdClick();
        home.help()->getOvraClick();
        // The advert and the help callout must each open the same addresses, hence the list twice.
        EXPECT_EQ(device.opened, opened + opened) << version;
    }
}

} // namespace
} // namespace tarvelo
