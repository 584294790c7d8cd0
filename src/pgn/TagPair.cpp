#include "pgn/TagPair.h"

#include "pgn/Characters.h"

#include <optional>

namespace tarvelo {
namespace {

bool isBlank(char c) {
    return isSpace(c) && !isLineBreak(c);
}

// Whether no tag can go on behind the line break at this index.
bool endsAnyTag(std::string_view text, std::size_t lineBreak) {
    const std::size_t nextLine = lineBreak + (text.substr(lineBreak).starts_with("\r\n") ? 2 : 1);
    const std::string_view line = text.substr(skipWhile(text, nextLine, isBlank));
    const bool hasFirstMove = line.starts_with("1.") && !isDigit(charAt(line, 2));
    return line.starts_with('[') || isLineBreak(charAt(line, 0)) || hasFirstMove;
}

// Where the tag ends if the quote at this index closes it, else 0. Files hold quotes within values
// that nobody escaped, so only a quote before "]" counts. They also hold values that end in a
// backslash, so an escaped one counts if nothing of the value can follow.
std::size_t endAfterQuote(std::string_view text, std::size_t quote, bool escaped) {
    const std::size_t bracket = skipWhile(text, quote + 1, isSpace);
    if (charAt(text, bracket) != ']')
        return 0;
    const std::string_view rest = text.substr(skipWhile(text, bracket + 1, isBlank));
    return !escaped || rest.empty() || isLineBreak(rest[0]) || startsWithTag(rest) ? bracket + 1
                                                                                   : 0;
}

// A line that has a tag's bracket or its quote at the end has merely lost the other.
bool looksClosed(std::string_view value) {
    return value.ends_with(']') || value.ends_with('"');
}

std::string_view takeDamagedValue(std::string_view& text, std::size_t length) {
    std::string_view value = trimmed(take(text, length));
    if (looksClosed(value))
        value.remove_suffix(1);
    return value;
}

// The text begins behind the opening quote.
std::string_view takeValue(std::string_view& text) {
    bool escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            if (const std::size_t end = endAfterQuote(text, at, escaped))
                return take(text, end).substr(0, at);
        } else if (isLineBreak(c)) {
            if (endsAnyTag(text, at) || looksClosed(trimmedBack(text.substr(0, at))))
                return takeDamagedValue(text, at);
        }
        escaped = c == '\\' && !escaped;
    }
    return takeDamagedValue(text, text.size());
}

std::size_t nameLength(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text[at] == '"' || text[at] == ']' || (isLineBreak(text[at]) && endsAnyTag(text, at)))
            return at;
    return text.size();
}

// Nearly every tag is of the plainest form, [Name "value"], which one quick pass can read.
std::optional<TagPair> takePlainTag(std::string_view& text) {
    static constexpr CharacterSet needsCare("\"\\\r\n");
    const std::size_t nameEnd = skipWhile(text, 1, [](char c) { return isLetterOrDigit(c); });
    if (charAt(text, nameEnd + 1) != '"' || text[nameEnd] != ' ')
        return std::nullopt;
    const std::size_t valueStart = nameEnd + 2;
    const std::size_t valueEnd = skipWhile(text, valueStart, [](char c) { return !needsCare(c); });
    if (charAt(text, valueEnd) != '"' || charAt(text, valueEnd + 1) != ']')
        return std::nullopt;
    const std::string_view tag = take(text, valueEnd + 2);
    return TagPair{tag.substr(1, nameEnd - 1), tag.substr(valueStart, valueEnd - valueStart)};
}

} // namespace

TagPair takeTag(std::string_view& text) {
    if (const auto plain = takePlainTag(text))
        return *plain;
    text.remove_prefix(1);
    const std::string_view name = trimmed(take(text, nameLength(text)));
    const bool hasValue = take(text, 1) == "\"";
    return {name, hasValue ? takeValue(text) : std::string_view{}};
}

bool startsWithTag(std::string_view text) {
    if (!text.starts_with('['))
        return false;
    const std::size_t nameEnd =
        skipWhile(text, 1, [](char c) { return isLetterOrDigit(c) || c == '_'; });
    return nameEnd > 1 && charAt(text, skipWhile(text, nameEnd, isBlank)) == '"';
}

} // namespace tarvelo
