// Sets of squares, one bit each in the order of sq_array.
//
// Picking pieces out of a set is several times faster than walking the grid for them, since a walk
// ends where no branch predictor can guess.
#pragma once

#include "board/position/Grid.h"

#include <bit>
#include <cstdint>

namespace tarvelo {

class SquareSet {
public:
    constexpr SquareSet() = default;
    constexpr explicit SquareSet(std::uint64_t bits) : bits_(bits) {}

    constexpr SquareSet operator&(SquareSet other) const { return SquareSet(bits_ & other.bits_); }
    constexpr SquareSet operator|(SquareSet other) const { return SquareSet(bits_ | other.bits_); }

    [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }
    [[nodiscard]] constexpr bool holdsOne() const { return std::has_single_bit(bits_); }
    [[nodiscard]] constexpr bool contains(Square square) const {
        return (bits_ >> square.index() & 1) != 0;
    }
    constexpr void insert(Square square) { bits_ |= std::uint64_t{1} << square.index(); }

    // Removes the first square of a set that is not empty.
    constexpr Square pop() {
        const Square first = sq_array[std::countr_zero(bits_)];
        bits_ &= bits_ - 1;
        return first;
    }

private:
    std::uint64_t bits_ = 0;
};

SquareSet squaresOf(const Grid& grid, Color color);
SquareSet squaresOf(const Grid& grid, Color color, Kind kind);

// What a piece of the mover attacks on an empty board.
SquareSet reachOf(Kind kind, Square from);

} // namespace tarvelo
