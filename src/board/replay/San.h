// What a SAN says, read from its characters alone: no board is looked at here.
//
// A form is told by its length and a character or two, and is trusted: see getRankNum for what
// becomes of a character that names no rank or file. Squares are in the mover's frame.
#pragma once

#include "board/position/Castling.h"
#include "board/position/Square.h"

#include <optional>
#include <string_view>
#include <variant>

namespace tarvelo {

struct PawnSan {
    Square to;
    std::optional<int> captureFrom; // the column that a capturing pawn leaves
    Kind promotion = Kind::None;
    bool saysEnPassant = false;
};

// A knight, bishop, rook or queen.
struct PieceSan {
    Kind kind = Kind::None;
    Square to;
    bool captures = false;
    std::optional<int> fromRow;
    std::optional<int> fromCol;
};

struct KingSan {
    Square to;
    bool captures = false;
};

struct CastlingSan {
    Wing wing = Wing::King;
};

// Names a kind of piece, but fits none of its forms.
struct GarbledSan {
    Kind kind = Kind::None;
};

// A result, a null move, an empty cell, or any other text.
struct NoSan {};

using San = std::variant<NoSan, GarbledSan, PawnSan, PieceSan, KingSan, CastlingSan>;

San readSan(std::string_view text, Color mover);

} // namespace tarvelo
