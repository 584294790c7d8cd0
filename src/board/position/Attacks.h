// Whether a king is attacked: the one test behind pins, checks, castling and mate.
#pragma once

#include "board/position/Grid.h"

namespace tarvelo {

// Whether a piece of this kind could capture along a move, with nothing in its way.
bool reaches(const Grid& grid, Kind kind, Move move);

// The grid is in that side's frame. A side without a king is never in check.
bool isInCheck(const Grid& grid, Color side);

// Whether the mover's king is attacked after a trial move. Both are in the mover's frame.
bool underCheckAts(Grid grid, Move move);

// The pin test: whether a piece may make a move as far as its own king is concerned.
inline bool validateMoves(const Grid& grid, Move move) {
    return !underCheckAts(grid, move);
}

} // namespace tarvelo
