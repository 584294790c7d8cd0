// The board screen's loading, settings, automatic play and leaving.
#include "views/TarveloBoardView.h"

#include "platform/DisplayText.h"

#include <cmath>
#include <limits>

namespace tarvelo {
namespace {

// Clamps before rounding, so that the result fits an int and is at least 1 ms: 2.5 seconds give
// 2500, and 0.0001 gives 1 instead of a zero interval.
std::chrono::milliseconds intervalOf(double seconds) {
    constexpr double longest = std::numeric_limits<int>::max();
    return std::chrono::milliseconds(std::lround(std::clamp(seconds * 1000, 1.0, longest)));
}

} // namespace

// The sound callback holds the application by reference, so the application must outlive the
// board.
TarveloBoardView::TarveloBoardView(Tarvelo& app)
    : app_(app), cbBoard([&app] { app.platform.playMoveSound(); }) {
    initi();
    changeSwipeInfo("");
}

QString TarveloBoardView::players() const {
    const GameRecord record = app_.pgn_file->record(app_.data_index);
    return displayText(record.player("White") + " – " + record.player("Black"));
}

QString TarveloBoardView::eventName() const {
    return displayText(app_.pgn_file->record(app_.data_index).value("Event"));
}

// The flag goes up before applyOrientation(), because chessBoardResize() does nothing until it is
// set. The board and mainLine_ are both given move_array, so a row and side found in one mean the
// same half-move in the other.
void TarveloBoardView::ChessBoardLoaded() {
    cbBoard.myHostParent = this;
    cbBoard.changeSkin("0");
    cbBoard.isHBon = app_.highlightToggleState;
    cbBoard.setGame(app_.fen_value);
    cbBoard.getAllMoves(app_.move_array);
    mainLine_ = MainLine(app_.move_array);
    isChessBoardLoaded = true;
    applyOrientation();
}

void TarveloBoardView::setContainerSize(QSizeF size) {
    containerSize_ = size;
    chessBoardResize();
}

void TarveloBoardView::chessBoardResize() {
    if (isChessBoardLoaded)
        cbBoard.relayout(containerSize_);
}

// setInvFF toggles, so both flags are cleared before the wanted ones are set.
void TarveloBoardView::applyOrientation() {
    cbBoard.setInvFF();
    cbBoard.setInvFF(!app_.rotatedBoard, app_.autoRotationToggleState);
    chessBoardResize();
}

// Only the end of the gesture counts, so one turn of the fingers flips the board once.
void TarveloBoardView::onRotate(Gestures::Phase phase) {
    if (!isChessBoardLoaded || phase != Gestures::Phase::End)
        return;
    app_.rotatedBoard = !app_.rotatedBoard;
    applyOrientation();
}

void TarveloBoardView::settingsCallOutClick() {
    settingsOpen_ = !settingsOpen_;
    emit changed();
}

void TarveloBoardView::highlightChange(bool on) {
    if (!isChessBoardLoaded)
        return;
    // The application's copy outlives this view; ChessBoardLoaded() hands it to the next board.
    cbBoard.isHBon = app_.highlightToggleState = on;
    emit changed();
}

void TarveloBoardView::autoRotateToggle_changeHandler() {
    app_.autoRotationToggleState = !app_.autoRotationToggleState;
    applyOrientation();
    emit changed();
}

// The old timer goes first, so two never tick side by side. "2,5" is read as 2.5 and ticks every
// 2500 ms. Text that is no number reads as 0 and turns the switch off, as do negative and infinite
// delays.
void TarveloBoardView::autoMoveEvent(bool on, const QString& seconds) {
    chessTimer.reset();
    // Many a device's number pad has a comma in place of the point.
    const double delay = QString(seconds).replace(',', '.').toDouble();
    const bool plays = on && delay > 0 && std::isfinite(delay);
    // With the field empty the switch stays on without a timer, and the stored delay is kept.
    autoMoveToggle = app_.autoMoveToggleState = plays || (on && seconds.isEmpty());
    if (plays) {
        app_.autoMoveDelay = delay;
        chessTimer = app_.platform.startTimer(intervalOf(delay), [this] { chessTimerEvent(); });
    }
    emit changed();
}

// This can run inside the timer's own callback, by way of chessTimerEvent() and nextMoveFn(), so a
// Timer has to bear being destroyed from there.
void TarveloBoardView::stopAutomaticPlay() {
    chessTimer.reset();
    autoMoveToggle = false;
    emit changed();
}

// Play stops before the screen is left, so that no tick steps through the game afterwards.
void TarveloBoardView::backClick() {
    stopAutomaticPlay();
    app_.pop();
}

} // namespace tarvelo
