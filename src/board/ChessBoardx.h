// The chess board component: one front over its position, replay, display and move entry.
//
// The host sets myHostParent and calls changeSkin first. Only resizeMe draws; every other
// operation changes state and leaves it to the host to ask for the drawing.
#pragma once

#include "board/display/DisplayTree.h"
#include "board/display/Orientation.h"
#include "board/display/Redraw.h"
#include "board/entry/MoveEntry.h"
#include "board/position/Fen.h"
#include "board/replay/Replay.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace tarvelo {

class ChessBoardx : public Seat {
public:
    explicit ChessBoardx(std::function<void()> playMoveSound = [] {});

    bool isHBon = true; // makeMove highlights its move

    void changeSkin(std::string_view theme);

    // A blank text stands for the standard start position.
    void setGame(std::string_view fen = {});

    // Replays rows from the loaded position, which stays as it is: all of them or, to append, one
    // side's half of the last. It clears the orientation and the highlight.
    void getAllMoves(std::span<const MoveRow> rows, bool append = false, Color side = Color::White);

    // Loads a replayed half-move: column 1 is White's half of the row and column 2 Black's.
    void makeMove(std::size_t row, int column);

    // True toggles a flag, false clears it: first the turn, then automatic turning.
    void setInvFF(bool inv = false, bool ff = false);

    void resizeMe(double width, double height, double centreX, double centreY);

    void changeClickType(bool drag) { entry_.changeClickType(drag); }
    void startListeningForMove(bool drag) { entry_.startListeningForMove(drag); }
    void stopListeningForMove(bool drag) { entry_.stopListeningForMove(drag); }

    // A host may describe its player; the board makes no use of it.
    void userSettings(std::string_view = "ZIRAzev", std::string_view = "None",
                      std::string_view = "None", double = 0, double = 0, bool = true) {}

    // Sends the host the result if the game is over for the user's side.
    void foundResult();

    MoveEntry& entry() { return entry_; }
    [[nodiscard]] const Position& position() const { return position_; }
    [[nodiscard]] const Replay& replay() const { return replay_; }
    [[nodiscard]] const DisplayTree& display() const { return display_; }
    [[nodiscard]] Orientation orientation() const { return orientation_; }

private:
    void highlightSquares(std::string_view fromTo);

    std::function<void()> moveSound;
    Position position_;
    Replay replay_;
    DisplayTree display_;
    Orientation orientation_;
    std::optional<Highlight> highlight_;
    MoveEntry entry_{*this, position_, display_};
};

} // namespace tarvelo
