// Whether the game is over: by mate, stalemate, repetition or the fifty-move rule.
#pragma once

#include "board/BoardHost.h"
#include "board/position/Position.h"

#include <optional>
#include <string_view>

namespace tarvelo {

// The result, if the game is over for the tested side. The host is the judge of repetition, and
// is told of a check unless the game is drawn.
std::optional<std::string_view> gotResult(const Position& position, Color tested, BoardHost& host);

} // namespace tarvelo
