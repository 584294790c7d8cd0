// The 8 by 8 grid of pieces. It is 64 bytes, so a trial move is simply made on a copy.
#pragma once

#include "board/position/Directions.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tarvelo {

struct Grid {
    std::array<Piece, 64> cells{};

    constexpr Piece& operator[](Square square) { return cells[square.index()]; }
    constexpr Piece operator[](Square square) const { return cells[square.index()]; }

    // Unlike the brackets, this may be asked about a square beyond the edge.
    [[nodiscard]] constexpr bool holds(Square square, Color color, Kind kind) const {
        return square.onGrid() && (*this)[square].is(color, kind);
    }
};

// Each row as one word, to be compared or turned at a stroke. An empty row is 0.
inline std::array<std::uint64_t, 8> rowsOf(const Grid& grid) {
    return std::bit_cast<std::array<std::uint64_t, 8>>(grid);
}

inline Grid turnBoard(const Grid& grid) {
    auto rows = rowsOf(grid);
    std::ranges::reverse(rows);
    for (std::uint64_t& row : rows)
        row = __builtin_bswap64(row);
    return std::bit_cast<Grid>(rows);
}

inline Grid inFrameOf(Color side, const Grid& grid) {
    return side == Color::White ? grid : turnBoard(grid);
}

// Where a line ends: on its first piece, or one step beyond the edge.
constexpr Square endOfLine(const Grid& grid, Square start, Offset direction) {
    Square square = start + direction;
    while (square.onGrid() && grid[square].empty())
        square = square + direction;
    return square;
}

// Whether nothing stands between the two squares of a move along a line.
constexpr bool isPathClear(const Grid& grid, Move move) {
    const Offset step = directionOf(move);
    for (Square square = move.from + step; square != move.to; square = square + step)
        if (!grid[square].empty())
            return false;
    return true;
}

} // namespace tarvelo
