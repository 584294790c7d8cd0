/*
 * Sorts a move text into one of the San forms by its length and a few characters. readSan first
 * reduces multi-byte characters to one char each, readForm then drops a check or mate sign and
 * picks a reader by the first letter, and the reader works out where the squares lie. The order
 * matters, since the readers count characters from both ends of the text.
 */
#include "board/replay/San.h"

#include <algorithm>

namespace tarvelo {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The square whose name starts at an index, even in a text that is cut short.
Square squareIn(std::string_view text, std::size_t at, Color mover) {
    const auto charAt = [text](std::size_t i) { return i < text.size() ? text[i] : ' '; };
    return squareAt(mover, charAt(at), charAt(at + 1));
}

// Reads what stands behind a pawn's destination: nothing, "Q", "=Q" or, after a capture, "en".
San withPawnSuffix(PawnSan san, std::string_view suffix) {
    if (suffix.empty())
        return san;
    // After exd6en the suffix is "en"; any two characters that do not begin with '=' are taken for
    // it.
    if (suffix.size() == 2 && suffix[0] != '=') {
        san.saysEnPassant = true;
        return san;
    }
    san.promotion = suffix.size() <= 2 ? kindOf(suffix.back()) : Kind::None;
    return san.promotion == Kind::None ? San{GarbledSan{Kind::Pawn}} : san;
}

San readPawn(std::string_view text, Color mover) {
    if (text.size() < 2)
        return GarbledSan{Kind::Pawn};
    // In ed5 the two characters from index 1 are a square, so the x was left out; in exd5 they are
    // "xd".
    const bool omitsX = is_square(text.substr(1, 2));
    const bool pushes = !omitsX && (text.size() < 4 || (text.size() == 4 && text[2] == '='));
    if (pushes)
        return withPawnSuffix({.to = squareIn(text, 0, mover), .captureFrom = {}}, text.substr(2));

    const std::size_t at = omitsX ? 1 : 2;
    return withPawnSuffix(
        {.to = squareIn(text, at, mover), .captureFrom = getFileNum(mover, text[0])},
        text.substr(at + 2));
}

// Nf3, Nxf3, N1d2, Nbd2, N1xd2, Nbxd2, Nb1d2 and Nb1xd2.
San readPiece(std::string_view text, Color mover) {
    const Kind kind = kindOf(text[0]);
    if (text.size() < 3 || text.size() > 6)
        return GarbledSan{kind};

    std::string_view source = text.substr(1, text.size() - 3);
    // A third source character counts as the capture sign whatever it is, so Nb1×d2 is read too,
    // although its cross is not an 'x'.
    const bool captures = source.ends_with('x') || source.size() == 3;
    if (captures)
        source.remove_suffix(1);

    PieceSan san{kind, squareIn(text, text.size() - 2, mover), captures, {}, {}};
    if (source.size() == 2 || (source.size() == 1 && is_digit(source[0])))
        san.fromRow = getRankNum(mover, source.back());
    if (source.size() == 2 || (source.size() == 1 && !is_digit(source[0])))
        san.fromCol = getFileNum(mover, source.front());
    return san;
}

San readKing(std::string_view text, Color mover) {
    // Any length but that of Kf3 is read like Kxf3, with the square at index 2.
    const bool captures = text.size() != 3;
    return KingSan{squareIn(text, captures ? 2 : 1, mover), captures};
}

San readForm(std::string_view text, Color mover) {
    if (text.ends_with('+') || text.ends_with('#'))
        text.remove_suffix(1);
    if (text.empty())
        return NoSan{};

    switch (text[0]) {
    case 'N':
    case 'B':
    case 'R':
    case 'Q':
        return readPiece(text, mover);
    case 'K':
        return readKing(text, mover);
    case 'O':
        return CastlingSan{text.size() == 3 ? Wing::King : Wing::Queen};
    default:
        return isFile(text[0]) ? readPawn(text, mover) : NoSan{};
    }
}

bool continuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

San readSan(std::string_view text, Color mover) {
    if (std::ranges::none_of(text, continuesACharacter))
        return readForm(text, mover);
    // A printer's dash in O–O, or cross in e×d5, is one character however many bytes it takes.
    std::string characters(text);
    // O–O has five bytes; without the two continuation bytes of its dash it has three, the length
    // that means the king's side.
    std::erase_if(characters, continuesACharacter);
    return readForm(characters, mover);
}

} // namespace tarvelo
