// One full move of a game: what the movetext parser writes and the replay reads.
#pragma once

#include <array>
#include <string>

namespace tarvelo {

// Each array holds White's half at index 0 and Black's at index 1.
struct MoveRow {
    // A move in SAN, the game's result, or nothing.
    std::array<std::string, 2> move{};
    std::array<std::string, 2> annotation{};
    std::array<std::string, 2> variation{};
};

} // namespace tarvelo
