// The board screen's steps through the game: buttons, swipes and the move grid.
#include "views/TarveloBoardView.h"

#include "platform/DisplayText.h"

namespace tarvelo {

// None in the start position, to which no step leads back.
std::optional<Ply> TarveloBoardView::shownPly() const {
    // Column 1 is White's and column 2 Black's, with 0 for the start position. Row 4 and column 2
    // give Ply{4, 1}, Black's fifth move.
    if (app_.move_col_at == 0)
        return std::nullopt;
    return Ply{app_.move_row_at, static_cast<std::size_t>(app_.move_col_at - 1)};
}

void TarveloBoardView::firstMoveFn() {
    showPly(mainLine_.first());
}

// Does nothing in the start position, where no half-move is shown.
void TarveloBoardView::previousMoveFn() {
    if (const auto shown = shownPly())
        showPly(mainLine_.before(*shown));
}

// From the start position the first half-move is next. When none is left, the result appears and
// automatic play ends. Before loading, the empty main line leads to the second branch, and the
// flag keeps it from acting.
void TarveloBoardView::nextMoveFn() {
    const auto shown = shownPly();
    if (const auto next = shown ? mainLine_.after(*shown) : mainLine_.first()) {
        showPly(next);
    } else if (isChessBoardLoaded) {
        showResult();
        stopAutomaticPlay();
    }
}

void TarveloBoardView::lastMoveFn() {
    showPly(mainLine_.last());
}

// Android and iOS report a swipe once; elsewhere it may come in phases.
void TarveloBoardView::onSwipe(int offsetX, Gestures::Phase phase) {
    // Where phases are told apart only the last one counts, so that one swipe makes one step.
    if (!app_.is_android && !app_.is_iOS && phase != Gestures::Phase::End)
        return;
    if (offsetX == -1)
        nextMoveFn();
    else if (offsetX == 1)
        previousMoveFn();
}

// The cell in row 3, column 2 stands for Ply{3, 1}.
void TarveloBoardView::moveDatagridItemChange(int row, int column) {
    if (column > 0)
        moveFn({static_cast<std::size_t>(row), static_cast<std::size_t>(column - 1)});
}

// A result can be selected in the grid but is no position, so it bypasses showPly() and leaves the
// cursor alone.
void TarveloBoardView::moveFn(Ply ply) {
    if (mainLine_.holdsMove(ply)) {
        showPly(ply);
    } else if (mainLine_.holdsResult(ply)) {
        selectInGrid(ply);
        showResult();
    }
}

// While the callout is closed showPly() leaves the grid's selection as it was, so it has to catch
// up here.
void TarveloBoardView::moveCallOut_openHandler() {
    moveCallOutOpen_ = true;
    settingsOpen_ = false;
    selectInGrid(shownPly());
    emit changed();
}

void TarveloBoardView::hideButtonClick() {
    moveCallOutOpen_ = false;
    emit changed();
}

// The steps that reach a half-move all end here. The cursor moves first, then the board goes to
// the same half-move and is laid out again.
void TarveloBoardView::showPly(std::optional<Ply> ply) {
    if (!ply)
        return;
    const auto [row, side] = *ply;
    const MoveRow& cells = app_.move_array[row];
    app_.move_row_at = row;
    app_.move_col_at = static_cast<int>(side) + 1;

    cbBoard.makeMove(row, app_.move_col_at);
    chessBoardResize();
    // Row 4 gives "5. Nf3" for White and "5. .. Nf6" for Black.
    moveLabel_ =
        QString::number(row + 1) + (side == 0 ? ". " : ". .. ") + displayText(cells.move[side]);
    if (moveCallOutOpen_)
        selectInGrid(ply);
    // Comes last because it emits changed(), which also announces the new label and cell.
    changeSwipeInfo(cells.annotation[side]);
}

// Column 0 is skipped, so side 0 lands in column 1. The callers emit changed() for the new cell.
void TarveloBoardView::selectInGrid(std::optional<Ply> ply) {
    selectedCell_ =
        ply ? QPoint(static_cast<int>(ply->side) + 1, static_cast<int>(ply->row)) : noCell;
    emit scrollGridTo(ply ? selectedCell_.y() : 0);
}

// The board and the cursor stay on the last move.
void TarveloBoardView::showResult() {
    // Without a result the text shown so far stays.
    if (const std::string_view result = mainLine_.result(); !result.empty())
        changeSwipeInfo(std::string("Result: ").append(result));
}

// An empty text, as for a move without an annotation, brings the hint back.
void TarveloBoardView::changeSwipeInfo(std::string_view text) {
    info_ = text.empty() ? "Swipe to navigate, Rotate to flip." : displayText(text, longestComment);
    emit changed();
}

} // namespace tarvelo
