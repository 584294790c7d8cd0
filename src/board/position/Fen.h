// Reading and writing Forsyth-Edwards Notation.
#pragma once

#include "board/position/Position.h"

#include <string>
#include <string_view>

namespace tarvelo {

inline constexpr std::string_view startFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Takes any text. A field that is missing or makes no sense has its neutral value, and a piece
// beyond the edge, or beyond what one side can own, is left out.
Position readFen(std::string_view fen);

// Writes the positions of a game, one after the other. Grids are in White's frame.
//
// A move changes two ranks at most, so the text of each rank is kept until that rank changes.
class FenWriter {
public:
    std::string write(const Grid& grid, const GameState& state);
    std::string getState(const Grid& grid);

private:
    struct Rank {
        std::uint64_t cells = 0;
        std::array<char, 8> text{'8'};
        std::size_t length = 1;

        void rewrite(const Grid& grid, int row);
    };

    std::array<Rank, 8> ranks_;
};

std::string_view getKQkq(CastlingRights rights);

} // namespace tarvelo
