// Squares, the steps between them, and the two frames in which a board can be seen.
//
// In White's frame row 0 is rank 8 and column 0 is file a. Black's frame is the same board turned
// by 180 degrees, so in the mover's frame every pawn runs toward row 0, whoever moves.
#pragma once

#include "board/position/Piece.h"

#include <array>
#include <cassert>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

struct Offset {
    int rows = 0;
    int cols = 0;

    constexpr bool operator==(const Offset&) const = default;
    constexpr Offset operator*(int times) const { return {rows * times, cols * times}; }
};

struct Square {
    int row = 0;
    int col = 0;

    constexpr bool operator==(const Square&) const = default;
    constexpr Square operator+(Offset step) const { return {row + step.rows, col + step.cols}; }
    constexpr Offset operator-(Square other) const { return {row - other.row, col - other.col}; }

    [[nodiscard]] constexpr bool onGrid() const {
        return row >= 0 && row < 8 && col >= 0 && col < 8;
    }

    [[nodiscard]] constexpr int index() const {
        assert(onGrid());
        return row * 8 + col;
    }

    // These three hold for a square of White's frame.
    [[nodiscard]] constexpr char file() const { return static_cast<char>('a' + col); }
    [[nodiscard]] constexpr char rank() const { return static_cast<char>('8' - row); }
    [[nodiscard]] std::string name() const { return {file(), rank()}; }
};

struct Move {
    Square from;
    Square to;

    constexpr bool operator==(const Move&) const = default;

    // The from-to string, such as "e2e4".
    [[nodiscard]] std::string name() const {
        return {from.file(), from.rank(), to.file(), to.rank()};
    }
};

// Every square in reading order: a8 to h8, and so on down to h1.
inline constexpr auto sq_array = [] {
    std::array<Square, 64> squares;
    for (int i = 0; i < 64; ++i)
        squares[i] = {i / 8, i % 8};
    return squares;
}();

// From White's frame into the given side's, or back again.
constexpr Square inFrameOf(Color side, Square square) {
    return side == Color::White ? square : Square{7 - square.row, 7 - square.col};
}

constexpr Move inFrameOf(Color side, Move move) {
    return {inFrameOf(side, move.from), inFrameOf(side, move.to)};
}

constexpr bool isFile(char c) {
    return c >= 'a' && c <= 'h';
}

constexpr bool isRank(char c) {
    return c >= '1' && c <= '8';
}

constexpr bool is_square(std::string_view name) {
    return name.size() == 2 && isFile(name[0]) && isRank(name[1]);
}

// The row or column that a SAN character names in a side's frame. Anything else reads as 1.
constexpr int getRankNum(Color side, char rank) {
    if (!isRank(rank))
        return 1;
    return side == Color::White ? '8' - rank : rank - '1';
}

constexpr int getFileNum(Color side, char file) {
    if (!isFile(file))
        return 1;
    return side == Color::White ? file - 'a' : 'h' - file;
}

constexpr Square squareAt(Color side, char file, char rank) {
    return {getRankNum(side, rank), getFileNum(side, file)};
}

// The row and column of a named square in White's frame.
constexpr std::optional<Square> getAssociatedRC(std::string_view name) {
    if (!is_square(name))
        return std::nullopt;
    return squareAt(Color::White, name[0], name[1]);
}

} // namespace tarvelo
