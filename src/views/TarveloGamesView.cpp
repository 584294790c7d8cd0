/*
 * Turns a choice in the list of games into an open board. A tap or a searched number sets the
 * selection, and View loads that game's moves into the application, then pushes the board.
 */
#include "views/TarveloGamesView.h"

#include <utility>

namespace tarvelo {

TarveloGamesView::TarveloGamesView(Tarvelo& app) : app_(app) {
    app_.autoMoveToggleState = false;
}

void TarveloGamesView::pgnDatagrid_updateCompleteHandler() {
    // Only the first completed update selects the current game; later ones leave the user's choice
    // alone.
    if (std::exchange(gameListReturn, false))
        selectAndShow(static_cast<int>(app_.data_index));
}

void TarveloGamesView::pgnDgChange(int index) {
    selected_ = index;
    app_.data_index = index;
    emit changed();
}

void TarveloGamesView::onSearchGame(const QString& gameNumber) {
    const double number = gameNumber.toDouble();
    // "12" selects index 11. Text that is no number reads as 0 and is ignored.
    if (number > 0 && number <= games()->rowCount())
        selectAndShow(std::max(static_cast<int>(number) - 1, 0));
}

void TarveloGamesView::selectAndShow(int index) {
    selected_ = index;
    emit changed();
    emit scrollTo(index);
}

void TarveloGamesView::viewClick() {
    if (!canView())
        return;
    busy_ = true;
    emit changed();
    // The board reads the moves and the index from the application, so both are set before it is
    // pushed.
    parseMoves(selected_);
    app_.data_index = selected_;
    app_.onPGNselect();
    app_.push(Screen::Board);
}

void TarveloGamesView::parseMoves(std::size_t game) {
    app_.move_array = app_.pgn_file->moves(game);
}

} // namespace tarvelo
