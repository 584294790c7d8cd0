// Playing one SAN on the working grid.
#pragma once

#include "board/position/Position.h"

#include <optional>
#include <string_view>

namespace tarvelo {

// Plays what the SAN says, legal or not, and keeps the castling rights, the en-passant square and
// the clock. The grid and the returned move are in the mover's frame; no move is returned when no
// piece left its square.
std::optional<Move> playHalfMove(Grid& test_board, GameState& state, Color mover,
                                 std::string_view san);

} // namespace tarvelo
