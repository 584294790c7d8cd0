// Judging a move that the user makes, and naming it in SAN.
#pragma once

#include "board/position/Position.h"

#include <optional>
#include <string>

namespace tarvelo {

// The move's name if it is the user's turn and the move is legal. The castling rights that it
// gives up are cleared, but nothing is moved: that is for the host.
//
// A name has no check sign and no promotion piece, and ends in "en" for a capture en passant.
std::optional<std::string> validateMove(Position& position, Color user_color, Move move);

} // namespace tarvelo
