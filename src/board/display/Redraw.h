// Showing a position on a board that has been laid out.
#pragma once

#include "board/display/Layout.h"
#include "board/position/Position.h"

#include <optional>

namespace tarvelo {

// The squares of the highlighted move.
struct Highlight {
    Square old_square_h;
    Square new_square_h;
};

void redraw(DisplayTree& tree, const Layout& layout, const Position& position,
            std::optional<Highlight> highlight);

// Shows the two highlight boxes on a move's squares, or hides them.
void showHighlight(DisplayTree& tree, std::optional<Highlight> highlight);

// Shows a piece clip or a box on the marker of a square.
void showOnSquare(DisplayTree& tree, std::string_view name, Square square);

} // namespace tarvelo
