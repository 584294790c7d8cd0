// The ways pieces move, seen from the mover's side of the board.
//
// The order of each table matters: it decides between two pieces that a SAN fits equally well.
#pragma once

#include "board/position/Square.h"

#include <array>
#include <span>

namespace tarvelo {

inline constexpr Offset back{1, 0};
inline constexpr Offset right{0, 1};
inline constexpr Offset forward{-1, 0};
inline constexpr Offset left{0, -1};

inline constexpr std::array<Offset, 8> queenLines{
    {back, right, forward, left, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
inline constexpr std::span rookLines = std::span(queenLines).first<4>();
inline constexpr std::span bishopLines = std::span(queenLines).last<4>();

inline constexpr std::array<Offset, 8> knightJumps{
    {{2, -1}, {2, 1}, {1, -2}, {1, 2}, {-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}}};

inline constexpr std::array<Offset, 2> pawnCaptures{{{-1, -1}, {-1, 1}}};

// The lines of a bishop, rook or queen.
constexpr std::span<const Offset> linesOf(Kind slider) {
    if (slider == Kind::Bishop)
        return bishopLines;
    if (slider == Kind::Rook)
        return rookLines;
    return queenLines;
}

// One step of a move that runs along a line.
constexpr Offset directionOf(Move move) {
    const auto sign = [](int n) { return int{n > 0} - int{n < 0}; };
    const Offset way = move.to - move.from;
    return {sign(way.rows), sign(way.cols)};
}

} // namespace tarvelo
