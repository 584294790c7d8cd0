/*
 * Joins the parts of the board and sets the order in which they work. getAllMoves replays a game
 * from the loaded position, makeMove then loads one stored state with its highlight, and resizeMe
 * draws the current state. Without a theme's pictures, resizeMe returns at once.
 */
#include "board/ChessBoardx.h"

#include "board/display/Artwork.h"
#include "board/entry/GameEnd.h"

#include <utility>

namespace tarvelo {
namespace {

std::optional<Highlight> readFromTo(std::string_view fromTo) {
    // Two characters name each square, so any other length, the empty text included, means no
    // highlight.
    if (fromTo.size() != 4)
        return std::nullopt;
    return Highlight{squareAt(Color::White, fromTo[0], fromTo[1]),
                     squareAt(Color::White, fromTo[2], fromTo[3])};
}

} // namespace

ChessBoardx::ChessBoardx(std::function<void()> playMoveSound)
    : moveSound(std::move(playMoveSound)) {
    addFixtures(display_);
}

void ChessBoardx::changeSkin(std::string_view theme) {
    applyTheme(display_, theme);
}

void ChessBoardx::setGame(std::string_view fen) {
    // A drag belongs to the old position, so it ends before that is replaced.
    entry_.cancelDrag();
    position_ = readFen(fen.find_first_not_of(' ') == std::string_view::npos ? startFen : fen);
    highlight_.reset();
}

void ChessBoardx::getAllMoves(std::span<const MoveRow> rows, bool append, Color side) {
    orientation_ = {};
    highlightSquares("");
    if (append)
        replay_.append(position_, rows, side);
    else
        replay_.playAll(position_, rows);
}

void ChessBoardx::makeMove(std::size_t row, int column) {
    // Column 1 reads index 0 of the row. An unknown row or column leaves the board as it is, yet
    // the sound still plays.
    if (row < replay_.game_states.size() && (column == 1 || column == 2)) {
        setGame(replay_.game_states[row][column - 1]);
        // This must follow setGame, which clears the highlight.
        highlightSquares(replay_.moves_states[row][column - 1]);
    }
    if (myHostParent && myHostParent->sound_enabled)
        moveSound();
}

void ChessBoardx::highlightSquares(std::string_view fromTo) {
    highlight_ = isHBon ? readFromTo(fromTo) : std::nullopt;
    if (isSkinned(display_))
        showHighlight(display_, highlight_);
}

void ChessBoardx::setInvFF(bool inv, bool ff) {
    orientation_ = {.inverted = inv && !orientation_.inverted,
                    .flip_flop = ff && !orientation_.flip_flop};
}

void ChessBoardx::resizeMe(double width, double height, double centreX, double centreY) {
    if (!isSkinned(display_))
        return;
    // The bottom side is worked out anew at each drawing, so automatic turning follows whose_turn.
    const Layout layout(width, height, {centreX, centreY},
                        orientation_.bottomSide(user_color, position_.state.whose_turn));
    applyLayout(display_, layout);
    redraw(display_, layout, position_, highlight_);
}

void ChessBoardx::foundResult() {
    if (const auto move_name = gotResult(position_, user_color, *myHostParent))
        myHostParent->sendMove(*move_name);
}

} // namespace tarvelo
