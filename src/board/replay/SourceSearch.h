// Finding the piece that a SAN means. Grids and squares are in the mover's frame.
#pragma once

#include "board/position/Grid.h"
#include "board/replay/San.h"

#include <optional>

namespace tarvelo {

std::optional<Square> findSource(const Grid& grid, Color mover, const PieceSan& san);
std::optional<Square> findSource(const Grid& grid, Color mover, const KingSan& san);

// A pawn's source follows from its SAN, whatever stands there. None when it lies off the grid.
std::optional<Square> findSource(const Grid& grid, const PawnSan& san);

} // namespace tarvelo
