/*
 * Takes a PGN file from the scan to the games screen. findFiles() fills the list, a selection
 * allows Open, and Open starts a short wait after which the loader reads the file. The loader
 * answers through onLoaded(), which either puts the parsed file and a fresh cursor into the
 * application and pushes the next screen, or reports why it failed.
 */
#include "views/TarveloHomeView.h"

#include "platform/DisplayText.h"
#include "views/Links.h"
#include "views/PgnFolders.h"

namespace tarvelo {
namespace {

// The file read is the one selected when this second is over, not the one selected when Open was
// pressed.
constexpr std::chrono::milliseconds waitBeforeReading{1000};

QString nameOf(const std::filesystem::path& file) {
    return displayText(file.filename().string());
}

} // namespace

TarveloHomeView::TarveloHomeView(Tarvelo& app)
    : app_(app), pgnLoader([this](FileContent content) { onLoaded(std::move(content)); }) {
    findFiles("Unable to find PGN files in your device, please refresh.");
}

QStringList TarveloHomeView::fileNames() const {
    QStringList names;
    std::ranges::transform(pgnFiles, std::back_inserter(names), nameOf);
    return names;
}

void TarveloHomeView::onRefresh() {
    findFiles(whereNoneWasFound());
}

// The list and the selection are renewed together, because an index into the old list could point
// past the end of the new one.
void TarveloHomeView::findFiles(const QString& noticeIfNone) {
    pgnFiles = findPgnFiles(app_);
    selected_ = -1;
    canOpen_ = false;
    waiting_ = false;
    notice_ = pgnFiles.empty() ? noticeIfNone : "Please select a pgn file and press Open.";
    emit scanned();
    emit changed();
}

// On Android an empty listing of the documents folder is taken as a sign that it cannot be
// reached, so this is tested before the plain "not found" notices.
QString TarveloHomeView::whereNoneWasFound() const {
    if (app_.is_android && listFolder(app_.platform.documentsFolder()).empty())
        return "Directory not accessible, please ensure its not mouted as USB storage device.";
    if (app_.is_android)
        return "No PGN File found in your root directory ('/sdcard'), refresh if added recently.";
    if (app_.is_iOS)
        return "No PGN File found in your app directory, refresh if added recently.";
    return "No PGN File found in your document directory, refresh if added recently.";
}

void TarveloHomeView::pgnListChange(int index) {
    // Choosing the same row again must not turn Open back on while its file is loading.
    if (index == selected_)
        return;
    selected_ = index;
    canOpen_ = selected_ >= 0;
    // The extension is dropped: "club.pgn" gives the title "club".
    if (canOpen_)
        app_.fileName = nameOf(pgnFiles[selected_].stem());
    emit changed();
}

void TarveloHomeView::viewButtonClick() {
    if (selected_ < 0)
        return;
    canOpen_ = false;
    waiting_ = true;
    notice_ = "Loading file, please wait.";
    // A second Open during the wait does not lengthen it.
    if (!readTimer)
        readTimer = app_.platform.startTimer(waitBeforeReading, [this] { readEvent(); });
    emit changed();
}

void TarveloHomeView::onAdClick() {
    openStorePage(app_);
}

void TarveloHomeView::readEvent() {
    // An empty pointer lets the next Open start a new wait.
    readTimer.reset();
    waiting_ = false;
    if (selected_ >= 0)
        readFile(pgnFiles[selected_]);
    emit changed();
}

void TarveloHomeView::readFile(const std::filesystem::path& file) {
    fileBeingRead_ = file;
    pgnLoader.load(file);
}

// The content is either an error or the bytes. The application's data is complete before the games
// screen is pushed, since that screen reads it.
void TarveloHomeView::onLoaded(FileContent content) {
    if (const auto* error = std::get_if<ReadError>(&content))
        return reportFailure(*error);
    if (!doCheckPGN(std::get<std::string>(std::move(content))))
        return reportFailure(ReadError::TooLarge);
    loadPGNdata();
    app_.push(Screen::Games);
}

// The old file is closed before the new one is built, and a failure does not bring it back. Only
// running out of memory is caught, and the caller reports that as too large.
bool TarveloHomeView::doCheckPGN(std::string bytes) {
    app_.closeFile();
    try {
        app_.pgn_file = std::make_unique<PgnFile>(std::move(bytes));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void TarveloHomeView::loadPGNdata() {
    // The selection may have moved on while the file was being read.
    app_.fileName = nameOf(fileBeingRead_.stem());
    // Column 0 stands for the start position, so the new file opens at its first game with no move
    // shown.
    app_.move_row_at = 0;
    app_.move_col_at = 0;
    app_.data_index = 0;
    app_.processDgList();
}

// Open becomes available again if a file is still selected. The notice names the file that was
// read, which may no longer be the selected one.
void TarveloHomeView::reportFailure(ReadError error) {
    canOpen_ = selected_ >= 0;
    notice_ = QString("Unable to open %1: it %2.")
                  .arg(nameOf(fileBeingRead_), displayText(describe(error)));
    emit changed();
}

} // namespace tarvelo
