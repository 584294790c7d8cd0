/*
 * Answers where pieces stand and which squares a kind can reach, both as sets of squares. The
 * first compares whole rows of the grid with a repeated pattern and packs the result into one bit
 * for each cell. The second reads a table, built at compile time, that ignores whatever stands in
 * the way.
 */
#include "board/position/SquareSet.h"

namespace tarvelo {
namespace {

static_assert(std::endian::native == std::endian::little, "column 0 is the lowest byte of a row");

constexpr std::uint64_t everyByte = 0x0101010101010101;

std::uint64_t rowFullOf(Piece piece) {
    return std::bit_cast<std::uint8_t>(piece) * everyByte;
}

// The cells that differ from a pattern in any of the bits that a mask sets, a row at a time.
std::uint64_t cellsUnlike(const Grid& grid, Piece pattern, Piece mask) {
    constexpr std::uint64_t lowBits = 0x7F * everyByte;
    constexpr std::uint64_t gatherTopBits = 0x0002040810204081;
    std::uint64_t cells = 0;
    for (int shift = 0; std::uint64_t row : rowsOf(grid)) {
        const std::uint64_t difference = (row ^ rowFullOf(pattern)) & rowFullOf(mask);
        // With the ordinal masked out, a byte of difference is at most 0x0F, so adding 0x7F sets
        // its top bit exactly when it is not 0, and nothing carries into the next cell.
        const std::uint64_t topBits = (difference + lowBits) & ~lowBits;
        // The product lines up the eight top bits in its highest byte, with column 0 as the lowest
        // bit.
        cells |= (topBits * gatherTopBits >> 56) << shift;
        shift += 8;
    }
    return cells;
}

constexpr Kind allKindBits{7};

constexpr SquareSet walk(Square from, std::span<const Offset> steps, int range) {
    SquareSet reached;
    for (Offset step : steps)
        for (int times = 1; times <= range && (from + step * times).onGrid(); ++times)
            reached.insert(from + step * times);
    return reached;
}

constexpr auto reachTable = [] {
    std::array<std::array<SquareSet, index(Kind::King) + 1>, 64> table{};
    // The entries must keep the order of Kind, because reachOf picks one by the kind's index.
    for (Square from : sq_array)
        table[from.index()] = {SquareSet{},
                               walk(from, pawnCaptures, 1),
                               walk(from, knightJumps, 1),
                               walk(from, bishopLines, 7),
                               walk(from, rookLines, 7),
                               walk(from, queenLines, 7),
                               walk(from, queenLines, 1)};
    return table;
}();

} // namespace

SquareSet squaresOf(const Grid& grid, Color color) {
    const std::uint64_t occupied = cellsUnlike(grid, {}, {Color::White, allKindBits});
    // This relies on an empty cell being White, as Piece() makes it.
    const std::uint64_t black = cellsUnlike(grid, {}, {Color::Black, Kind::None});
    return SquareSet(color == Color::Black ? black : occupied & ~black);
}

SquareSet squaresOf(const Grid& grid, Color color, Kind kind) {
    return SquareSet(~cellsUnlike(grid, {color, kind}, {Color::Black, allKindBits}));
}

SquareSet reachOf(Kind kind, Square from) {
    return reachTable[from.index()][index(kind)];
}

} // namespace tarvelo
