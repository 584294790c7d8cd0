// One full move of a game: what the movetext parser writes and the replay reads.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarvelo {

// Each array holds White's half at index 0 and Black's at index 1.
struct MoveRow {
    // A move in SAN, the game's result, or nothing. It points into the text it was read from.
    std::array<std::string_view, 2> move{};
    std::array<std::string, 2> annotation{};
    std::array<std::string, 2> variation{};
};

} // namespace tarvelo
