// Cutting movetext into tokens. Whatever is glued to a move comes off as a token of its own.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvelo {

struct Token {
    enum class Type : std::uint8_t {
        Move,      // castling with zeros is respelled with the letter O
        Glyph,     // a NAG or a symbol such as "±"
        Marks,     // a run of "!" and "?"
        Comment,   // without its braces
        Variation, // with its parentheses
        Result,
        Other
    };

    Type type;
    std::string_view text;
    char checkSign = 0; // the "+" or "#" of a move, which an "e.p." may part from its text
};

// Cuts the next token off a text.
Token takeToken(std::string_view& text);

// Whether a cell of a move row holds the game's result.
bool isResult(std::string_view cell);

} // namespace tarvelo
