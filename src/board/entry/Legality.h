// The laws of chess for one move. Moves are in White's frame, and whose turn it is plays no part.
#pragma once

#include "board/position/Position.h"

#include <optional>

namespace tarvelo {

// Whether the mover's king is attacked after a trial move, which need not be legal.
bool underCheckAt(const Position& position, Move move);

bool isLegal(const Position& position, Move move);

bool isEnPassant(const Position& position, Move move);

// The wing to which a move castles, if it is a king's two steps from home.
std::optional<Wing> castlingWing(const Position& position, Move move);

} // namespace tarvelo
