// Taking a move from the pointer: by dragging a piece, or by tapping two squares.
#pragma once

#include "board/BoardHost.h"
#include "board/display/DisplayTree.h"
#include "board/position/Position.h"

#include <optional>
#include <string>

namespace tarvelo {

// Who sits at the board.
struct Seat {
    BoardHost* myHostParent = nullptr;
    Color user_color = Color::White;
};

class MoveEntry {
public:
    MoveEntry(const Seat& seat, Position& position, DisplayTree& tree)
        : seat_(seat), position_(position), tree_(tree) {}

    // In each of these, true stands for dragging and false for tapping.
    void changeClickType(bool drag);
    void startListeningForMove(bool drag);
    void stopListeningForMove(bool drag);
    [[nodiscard]] bool clickType() const { return click_type; }

    [[nodiscard]] bool hasHandlers() const { return handlers_ != Handlers::None; }
    void pointerPressed(Point point);
    void pointerMoved(Point point);
    void pointerReleased(Point point);

    // Ends a drag, if there is one, and puts its piece back.
    void cancelDrag();

private:
    enum class Handlers : std::uint8_t { None, Drag, Tap };

    static Handlers handlersFor(bool drag) { return drag ? Handlers::Drag : Handlers::Tap; }
    void install(Handlers handlers);

    void dragPiece(const DisplayObject& target);
    void changeCursor(Square from, Point pointer);
    void dropPiece(std::optional<Square> square);
    void clickPiece(const DisplayObject& target);

    bool select(const DisplayObject& target);
    void completeMove(std::optional<Square> to);

    const Seat& seat_;
    Position& position_;
    DisplayTree& tree_;

    Handlers handlers_ = Handlers::None;
    const DisplayObject* pressed_ = nullptr;
    bool dragging_ = false;

    bool click_type = true;           // the mode that changeClickType last chose
    bool my_game = false;             // a piece may be selected
    std::optional<Square> sourceClip; // the selected from-square
    bool process_one = false;         // this drag has picked up its piece
    std::string last_mover;           // the clip that was picked up last
};

} // namespace tarvelo
