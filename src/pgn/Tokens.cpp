#include "pgn/Tokens.h"

#include "pgn/Characters.h"

#include <array>
#include <optional>
#include <span>

namespace tarvelo {
namespace {

using namespace std::string_view_literals;
using enum Token::Type;

struct Spelling {
    std::string_view written;
    std::string_view stored;
};

constexpr auto results = std::to_array<Spelling>(
    {{"1-0", "1-0"}, {"0-1", "0-1"}, {"1/2-1/2", "1/2-1/2"}, {"½-½", "1/2-1/2"}, {"*", "*"}});

constexpr auto unusualMoves = std::to_array<Spelling>({{"0-0-0", "O-O-O"},
                                                       {"0-0", "O-O"},
                                                       {"0–0–0", "O-O-O"},
                                                       {"0–0", "O-O"},
                                                       {"--", "--"},
                                                       {"Z0", "Z0"}});

constexpr std::array glyphs{"="sv, "□"sv, "∞"sv, "⩲"sv, "⩱"sv, "±"sv, "∓"sv};

// Text from web pages has a no-break space or an ellipsis behind its move numbers.
constexpr std::array typographicGaps{"\u00A0"sv, "…"sv};

// All that may stand within a move beside letters and digits: O-O, e2–e4, e4×d5, e4:d5, e8=Q.
constexpr std::array joiners{"-"sv, "–"sv, "—"sv, "‑"sv, "−"sv, "×"sv, ":"sv, "="sv, "/"sv};

constexpr CharacterSet isPunctuation("(){}$!?+#");
constexpr CharacterSet isSign("+-/");

// The length of the one that the text begins with, or 0.
std::size_t prefixLength(std::string_view text, std::span<const std::string_view> prefixes) {
    for (std::string_view prefix : prefixes)
        if (text.starts_with(prefix))
            return prefix.size();
    return 0;
}

std::size_t enPassantNoteLength(std::string_view text) {
    if (text.starts_with("e.p"))
        return charAt(text, 3) == '.' ? 4 : 3;
    return text.starts_with("ep") ? 2 : 0;
}

std::optional<std::string_view> takeSpelled(std::string_view& text,
                                            std::span<const Spelling> spellings) {
    for (const auto& [written, stored] : spellings) {
        if (!text.starts_with(written))
            continue;
        const std::string_view rest = text.substr(written.size());
        if (isLetterOrDigit(charAt(rest, rest.starts_with('-') ? 1 : 0)) || rest.starts_with('*'))
            continue;
        text.remove_prefix(written.size());
        return stored;
    }
    return std::nullopt;
}

Token takeComment(std::string_view& text) {
    text.remove_prefix(1);
    const std::string_view words = take(text, text.find('}'));
    take(text, 1);
    return {Comment, words};
}

Token takeVariation(std::string_view& text) {
    std::string_view rest = text.substr(1);
    for (std::size_t depth = 1; depth > 0 && !rest.empty();) {
        if (rest[0] == '{') {
            takeComment(rest);
            continue;
        }
        const char c = take(rest, 1).front();
        depth = depth + (c == '(' ? 1 : 0) - (c == ')' ? 1 : 0);
    }
    return {Variation, take(text, text.size() - rest.size())};
}

std::size_t symbolLength(std::string_view text) {
    return isSign(charAt(text, 0)) ? 1 : prefixLength(text, glyphs);
}

// A verdict such as "±" or "+/=". One without a glyph at either end, such as "+-", means nothing.
Token takeSymbols(std::string_view& text) {
    std::size_t length = 0;
    while (const std::size_t symbol = symbolLength(text.substr(length)))
        length += symbol;
    const std::string_view symbols = take(text, length);
    const bool isGlyph = !isSign(symbols.front()) || !isSign(symbols.back());
    return {isGlyph ? Glyph : Other, symbols};
}

// Whether the text begins with something that no word runs on into.
bool startsWithBreak(std::string_view text) {
    return isSpace(charAt(text, 0)) || isPunctuation(text[0]) || text.starts_with("...") ||
           text.starts_with("½") || prefixLength(text, typographicGaps) > 0;
}

// Whether it begins with a character that is part of no token that PGN knows.
bool startsWithForeignSign(std::string_view text) {
    return !startsWithBreak(text) && !isLetterOrDigit(text[0]) && !isOneOf("*.", text[0]) &&
           symbolLength(text) == 0;
}

// The length of a joiner at the front of a text, if the move goes on behind it; else 0.
std::size_t joinerLength(std::string_view text) {
    const std::size_t length = prefixLength(text, joiners);
    const char next = charAt(text, length);
    return (text.starts_with('=') ? isLetter(next) : isLetterOrDigit(next)) ? length : 0;
}

// Once a word has named a rank or castled, any sign but a joiner is glued behind it. Until then a
// sign may be a figurine or a foreign letter, and "Réti" must not fall apart into a rook's move.
std::size_t wordLength(std::string_view text) {
    bool arrived = false;
    std::size_t at = 1;
    while (at < text.size()) {
        const char c = text[at];
        if (isLetterOrDigit(c)) {
            if (arrived && enPassantNoteLength(text.substr(at)) > 0)
                break;
            arrived |= isDigit(c) || (c == 'O' && text[0] == 'O');
            ++at;
        } else {
            const std::size_t length = arrived ? joinerLength(text.substr(at)) : 1;
            if (length == 0 || startsWithBreak(text.substr(at)))
                break;
            at += length;
        }
    }
    return at;
}

// Takes what is glued behind a move and makes no token of its own. Of that only the check sign is
// kept, unless its "+" begins a verdict such as "+-" or "+/-".
Token finishMove(std::string_view move, std::string_view& text) {
    Token token{Move, move};
    if (isSpace(charAt(text, 0)))
        return token;
    text.remove_prefix(enPassantNoteLength(text));
    if (text.starts_with('#') || (text.starts_with('+') && !isOneOf("-/", charAt(text, 1))))
        token.checkSign = take(text, 1).front();
    while (startsWithForeignSign(text))
        text.remove_prefix(1);
    return token;
}

constexpr CharacterSet isMoveStart("abcdefghKQRBNO");
constexpr CharacterSet isMoveEnd("12345678ORBNQn");

// The parser knows no chess: a move is any word that begins and ends like one.
Token takeMove(std::string_view& text) {
    if (const std::size_t note = enPassantNoteLength(text))
        return {Other, take(text, note)};
    const Token word = finishMove(take(text, wordLength(text)), text);
    return isMoveEnd(word.text.back()) || word.checkSign ? word : Token{Other, word.text};
}

// A word that is glued to its move number keeps its slot, even one with a figurine or in another
// language's letters.
Token takeMoveNumber(std::string_view& text, std::size_t digits) {
    const std::string_view number =
        take(text, skipWhile(text, digits, [](char c) { return c == '.'; }));
    if (digits > 0 && (isLetter(charAt(text, 0)) || startsWithForeignSign(text)))
        return finishMove(take(text, wordLength(text)), text);
    return {Other, number};
}

// All that is neither plain SAN, nor a move number, nor marked by its first character.
Token takeRarity(std::string_view& text, std::size_t digits) {
    if (const auto result = takeSpelled(text, results))
        return {Result, *result};
    if (const auto move = takeSpelled(text, unusualMoves))
        return finishMove(*move, text);
    if (symbolLength(text) > 0)
        return takeSymbols(text);
    const std::size_t known = digits > 0 ? digits : prefixLength(text, typographicGaps);
    return {Other, take(text, known > 0 ? known : wordLength(text))};
}

} // namespace

Token takeToken(std::string_view& text) {
    text.remove_prefix(skipWhile(text, 0, isSpace));
    const char first = charAt(text, 0);
    if (isMoveStart(first))
        return takeMove(text);
    const std::size_t digits = skipWhile(text, 0, isDigit);
    if (charAt(text, digits) == '.')
        return takeMoveNumber(text, digits);

    switch (first) {
    case '{':
        return takeComment(text);
    case '(':
        return takeVariation(text);
    case '$':
        return {Glyph, take(text, skipWhile(text, 1, isDigit))};
    case '!':
    case '?':
        return {Marks, take(text, skipWhile(text, 0, [](char c) { return c == '!' || c == '?'; }))};
    case ')':
    case '}':
    case ' ':
        return {Other, take(text, 1)};
    default:
        return takeRarity(text, digits);
    }
}

bool isResult(std::string_view cell) {
    // No move is stored with a digit in front.
    return cell == "*" || isDigit(charAt(cell, 0));
}

} // namespace tarvelo
