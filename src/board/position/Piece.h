// Colours, kinds and pieces.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvelo {

enum class Color : std::uint8_t { White, Black };
enum class Kind : std::uint8_t { None, Pawn, Knight, Bishop, Rook, Queen, King };

inline constexpr std::array colors{Color::White, Color::Black};

constexpr Color opponent(Color color) {
    return color == Color::White ? Color::Black : Color::White;
}

constexpr std::size_t index(Color color) {
    return static_cast<std::size_t>(color);
}

constexpr std::size_t index(Kind kind) {
    return static_cast<std::size_t>(kind);
}

constexpr char getColId(Color color) {
    return color == Color::White ? 'w' : 'b';
}

constexpr char smallLetter(Kind kind) {
    return " pnbrqk"[index(kind)];
}

constexpr char capitalLetter(Kind kind) {
    return " PNBRQK"[index(kind)];
}

// The kind that a letter of either case stands for, or None.
constexpr Kind kindOf(char letter) {
    for (Kind kind : {Kind::Pawn, Kind::Knight, Kind::Bishop, Kind::Rook, Kind::Queen, Kind::King})
        if (letter == capitalLetter(kind) || letter == smallLetter(kind))
            return kind;
    return Kind::None;
}

constexpr int initialNumber(Kind kind) {
    return std::array{0, 8, 2, 2, 2, 1, 1}[index(kind)];
}

// The most that one side can own, with all eight pawns promoted.
constexpr int greatestNumber(Kind kind) {
    return std::array{0, 8, 10, 10, 10, 9, 1}[index(kind)];
}

// The content of one cell. The ordinal only tells which picture draws the piece; no rule reads it.
struct Piece {
    Kind kind : 3;
    Color color : 1;
    std::uint8_t ordinal : 4;

    constexpr Piece() : Piece(Color::White, Kind::None) {}
    constexpr Piece(Color side, Kind sort, int number = 0)
        : kind(sort), color(side), ordinal(static_cast<std::uint8_t>(number)) {}

    [[nodiscard]] constexpr bool empty() const { return kind == Kind::None; }
    [[nodiscard]] constexpr bool is(Color side) const { return !empty() && color == side; }
    [[nodiscard]] constexpr bool is(Color side, Kind sort) const {
        return color == side && kind == sort;
    }

    // "wp3", "bk", "wn" for a piece without an ordinal, "" for none.
    [[nodiscard]] std::string name() const {
        if (empty())
            return {};
        const std::string bare{getColId(color), smallLetter(kind)};
        return ordinal == 0 || kind == Kind::King ? bare : bare + std::to_string(ordinal);
    }
};

} // namespace tarvelo
