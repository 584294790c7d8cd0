// A position: the pieces, and all else that a FEN says about it.
#pragma once

#include "board/position/Castling.h"
#include "board/position/Grid.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarvelo {

// The five FEN fields behind the placement.
struct GameState {
    Color whose_turn = Color::Black;
    CastlingRights castling;
    std::optional<Square> en_square; // in White's frame
    std::int64_t fm_counter = 0;     // half-moves since the last capture or pawn move
    std::int64_t move_counter = 1;
};

class PieceCounts {
public:
    [[nodiscard]] int of(Color color, Kind kind) const {
        return counts_[index(color)][index(kind)];
    }

    // Counts one more piece and returns its ordinal.
    int getPieceCount(Color color, Kind kind) { return ++counts_[index(color)][index(kind)]; }

private:
    std::array<std::array<int, index(Kind::King) + 1>, colors.size()> counts_{};
};

struct Position {
    Grid pos_array; // in White's frame
    PieceCounts counts;
    GameState state;

    [[nodiscard]] Piece getAssociatedPiece(std::string_view squareName) const {
        const auto square = getAssociatedRC(squareName);
        return square ? pos_array[*square] : Piece{};
    }
};

} // namespace tarvelo
