// Sizing and placing the board, its frame and the captured pieces beside it.
#pragma once

#include "board/display/DisplayTree.h"
#include "board/position/Square.h"

namespace tarvelo {

struct Layout {
    Layout(double width, double height, Point containerCentre, Color bottomSide);

    [[nodiscard]] Point centreOf(Square square) const;

    Color bottom;
    bool landscape;
    double frameSide = 0;
    double boardSide = 0;
    Point centre;           // of the board and its frame
    double xdist = 0;       // the board's left edge
    double ydist = 0;       // and its top edge
    double pValue = 0;      // the side of a square
    double fph = 0;         // half of it
    double pieceHeight = 0; // of clips and icons alike
};

// Sizes every object, and places all but the markers and what stands on them.
void applyLayout(DisplayTree& tree, const Layout& layout);

} // namespace tarvelo
