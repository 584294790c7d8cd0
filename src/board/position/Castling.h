// Where castling puts king and rook, and who may still do it.
#pragma once

#include "board/position/Square.h"

#include <array>

namespace tarvelo {

enum class Wing : std::uint8_t { King, Queen };

inline constexpr std::array wings{Wing::King, Wing::Queen};

struct Castling {
    Move king;
    Move rook;
};

// In White's frame.
constexpr Castling castlingOf(Color color, Wing wing) {
    const int row = color == Color::White ? 7 : 0;
    if (wing == Wing::King)
        return {.king = {{row, 4}, {row, 6}}, .rook = {{row, 7}, {row, 5}}};
    return {.king = {{row, 4}, {row, 2}}, .rook = {{row, 0}, {row, 3}}};
}

struct CastlingRights {
    bool wksc = true;
    bool wqsc = true;
    bool bksc = true;
    bool bqsc = true;

    [[nodiscard]] constexpr bool has(Color color, Wing wing) const {
        return this->*rightOf(color, wing);
    }

    constexpr void kingMoves(Color color) {
        for (Wing wing : wings)
            this->*rightOf(color, wing) = false;
    }

    // To be told of whatever leaves a square of White's frame, by moving or by being captured.
    constexpr void pieceLeaves(Piece piece, Square square) {
        if (piece.kind != Kind::Rook)
            return;
        for (Wing wing : wings)
            if (square == castlingOf(piece.color, wing).rook.from)
                this->*rightOf(piece.color, wing) = false;
    }

private:
    static constexpr bool CastlingRights::*rightOf(Color color, Wing wing) {
        if (color == Color::White)
            return wing == Wing::King ? &CastlingRights::wksc : &CastlingRights::wqsc;
        return wing == Wing::King ? &CastlingRights::bksc : &CastlingRights::bqsc;
    }
};

} // namespace tarvelo
