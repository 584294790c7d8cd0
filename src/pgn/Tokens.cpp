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

constexpr auto unusualMoves = std::to_array<Spelling>({{"0-0-0+", "O-O-O+"},
                                                       {"0-0-0#", "O-O-O#"},
                                                       {"0-0-0", "O-O-O"},
                                                       {"0-0+", "O-O+"},
                                                       {"0-0#", "O-O#"},
                                                       {"0-0", "O-O"},
                                                       {"--", "--"},
                                                       {"Z0", "Z0"}});

constexpr std::array glyphs{"="sv, "□"sv, "∞"sv, "⩲"sv, "⩱"sv, "±"sv, "∓"sv};

// Text from web pages has a no-break space or an ellipsis behind its move numbers.
constexpr std::array typographicGaps{"\u00A0"sv, "…"sv};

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

// Annotators' signs for attack, initiative and counterplay lie in one block, U+2180 to U+21FF.
bool startsWithArrow(std::string_view text) {
    return text.starts_with("\xE2\x86") || text.starts_with("\xE2\x87");
}

// Whether a word stops before this index. The hyphen of O-O and the "=" of e8=Q go on.
bool endsWord(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (isLetterOrDigit(c))
        return enPassantNoteLength(text.substr(at)) > 0 && isDigit(text[at - 1]);
    if (isSpace(c) || isOneOf("(){}$!?+#", c))
        return true;
    if (c == '*')
        return isLetterOrDigit(text[at - 1]) && isSpace(charAt(text, at + 1));
    if (c == '=')
        return !isLetter(charAt(text, at + 1));
    if (c == '-' || c == '/')
        return !isLetterOrDigit(charAt(text, at + 1));
    const std::string_view rest = text.substr(at);
    return rest.starts_with("...") || rest.starts_with("½") || startsWithArrow(rest) ||
           prefixLength(rest, glyphs) > 0 || prefixLength(rest, typographicGaps) > 0;
}

// A word with its check sign, unless the "+" begins a verdict such as "+-" or "+/-".
std::size_t wordLength(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && !endsWord(text, length))
        ++length;
    const char sign = charAt(text, length);
    const bool checks = sign == '#' || (sign == '+' && !isOneOf("-/", charAt(text, length + 1)));
    return checks ? length + 1 : length;
}

constexpr CharacterSet isMoveStart("abcdefghKQRBNO");
constexpr CharacterSet isMoveEnd("12345678ORBNQ+#n");

// The parser knows no chess: a move is any word that begins and ends like one.
Token takeMove(std::string_view& text) {
    if (const std::size_t note = enPassantNoteLength(text))
        return {Other, take(text, note)};
    const std::string_view word = take(text, wordLength(text));
    return {isMoveEnd(word.back()) ? Move : Other, word};
}

// A word that is glued to its move number keeps its slot, even one in another language's letters.
Token takeMoveNumber(std::string_view& text, std::size_t digits) {
    const std::string_view number =
        take(text, skipWhile(text, digits, [](char c) { return c == '.'; }));
    if (digits > 0 && isLetter(charAt(text, 0)))
        return {Move, take(text, wordLength(text))};
    return {Other, number};
}

// All that is neither plain SAN, nor a move number, nor marked by its first character.
Token takeRarity(std::string_view& text, std::size_t digits) {
    if (const auto result = takeSpelled(text, results))
        return {Result, *result};
    if (const auto move = takeSpelled(text, unusualMoves))
        return {Move, *move};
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
