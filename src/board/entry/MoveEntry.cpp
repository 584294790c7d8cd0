/*
 * Turns pointer events into a move for the host, in one of two modes. In drag mode a press selects
 * a piece, the first movement lifts it and the release drops it; in tap mode one tap selects and
 * the next gives the destination. Both paths meet in completeMove through the selected square,
 * sourceClip, which is cleared there whether or not the move is accepted.
 */
#include "board/entry/MoveEntry.h"

#include "board/display/Artwork.h"
#include "board/display/Redraw.h"
#include "board/entry/Naming.h"

#include <utility>

namespace tarvelo {
namespace {

// A carried piece flies over every picture but under the markers, which must catch its release.
constexpr std::size_t childrenAboveCarriedPiece = 65;

} // namespace

void MoveEntry::changeClickType(bool drag) {
    if (std::exchange(click_type, drag) != drag)
        install(handlersFor(drag));
}

void MoveEntry::startListeningForMove(bool drag) {
    install(handlersFor(drag));
    my_game = true;
}

void MoveEntry::stopListeningForMove(bool drag) {
    cancelDrag();
    // Handlers of the other mode stay installed, but with my_game off select refuses every piece.
    if (handlers_ == handlersFor(drag))
        install(Handlers::None);
    my_game = false;
}

void MoveEntry::install(Handlers handlers) {
    if (std::exchange(handlers_, handlers) != handlers)
        cancelDrag();
}

void MoveEntry::pointerPressed(Point point) {
    pressed_ = tree_.hitTest(point);
    if (pressed_ && handlers_ == Handlers::Drag)
        dragPiece(*pressed_);
}

void MoveEntry::pointerMoved(Point point) {
    if (dragging_ && sourceClip)
        changeCursor(*sourceClip, point);
}

void MoveEntry::pointerReleased(Point point) {
    const DisplayObject* target = tree_.hitTest(point);
    const bool isTap = std::exchange(pressed_, nullptr) == target;
    if (handlers_ == Handlers::Drag)
        dropPiece(target ? getAssociatedRC(target->name) : std::nullopt);
    else if (handlers_ == Handlers::Tap && target && isTap)
        clickPiece(*target);
}

void MoveEntry::cancelDrag() {
    if (!std::exchange(dragging_, false))
        return;
    // This needs sourceClip, so the reset has to come after it. A piece that was pressed but not
    // moved is still in its place.
    if (std::exchange(process_one, false) && sourceClip)
        showOnSquare(tree_, last_mover, *sourceClip);
    sourceClip.reset();
}

void MoveEntry::dragPiece(const DisplayObject& target) {
    if (select(target))
        dragging_ = true;
}

void MoveEntry::changeCursor(Square from, Point pointer) {
    if (!std::exchange(process_one, true)) {
        last_mover = position_.pos_array[from].name();
        // With 130 children the piece goes to index 64, which leaves 65 above it.
        tree_.setChildIndex(tree_[last_mover],
                            tree_.children().size() - 1 - childrenAboveCarriedPiece);
    }
    tree_[last_mover].position = pointer;
}

void MoveEntry::dropPiece(std::optional<Square> square) {
    dragging_ = false;
    if (std::exchange(process_one, false) && square)
        showOnSquare(tree_, last_mover, *square);
    // last_mover stays empty until a first piece has been picked up, so a release before that
    // makes no move.
    completeMove(last_mover.empty() ? std::nullopt : square);
}

void MoveEntry::clickPiece(const DisplayObject& target) {
    const auto square = getAssociatedRC(target.name);
    if (!square)
        return;
    // Once a square is selected, select refuses, so the second tap is the destination even if it
    // falls on another of the user's pieces.
    if (select(target))
        showOnSquare(tree_, hbox1, *square);
    else
        completeMove(square);
}

// Whose turn it is plays no part yet: a move out of turn is refused when it is complete.
bool MoveEntry::select(const DisplayObject& target) {
    if (sourceClip || !my_game || !position_.getAssociatedPiece(target.name).is(seat_.user_color))
        return false;
    sourceClip = getAssociatedRC(target.name);
    return true;
}

// The host is called last, because it may well load the next position.
void MoveEntry::completeMove(std::optional<Square> to) {
    const auto from = std::exchange(sourceClip, std::nullopt);
    const auto move_name =
        from && to ? validateMove(position_, seat_.user_color, {*from, *to}) : std::nullopt;
    if (!move_name) {
        seat_.myHostParent->chessBoardResize();
        return;
    }
    // The turn passes before the host hears of the move, so validateMove refuses a further one
    // until whose_turn is set back.
    position_.state.whose_turn = opponent(seat_.user_color);
    seat_.myHostParent->sendMove(*move_name);
}

} // namespace tarvelo
