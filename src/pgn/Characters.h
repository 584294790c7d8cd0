// Classes of characters in PGN text. Unlike <cctype> they ignore the locale and take any char.
#pragma once

#include <array>
#include <string_view>

namespace tarvelo {

// Control characters count too, such as the end-of-file mark of old DOS files.
constexpr bool isSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

constexpr bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A test for a fixed set of characters, at the price of one look-up.
class CharacterSet {
public:
    constexpr explicit CharacterSet(std::string_view members) {
        for (char c : members)
            contains_[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool operator()(char c) const { return contains_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> contains_{};
};

inline constexpr CharacterSet
    isLetterOrDigit("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

constexpr bool isLetter(char c) {
    return isLetterOrDigit(c) && !isDigit(c);
}

constexpr bool isOneOf(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

// The character at an index; a space beyond the end.
constexpr char charAt(std::string_view text, std::size_t at) {
    return at < text.size() ? text[at] : ' ';
}

// The first index from `at` on whose character fails the test, or the text's size.
constexpr std::size_t skipWhile(std::string_view text, std::size_t at, auto test) {
    while (at < text.size() && test(text[at]))
        ++at;
    return at;
}

// Cuts the first characters off a text and returns them.
constexpr std::string_view take(std::string_view& text, std::size_t count) {
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

// No person writes a tag or a note this long. Only this much of one is ever copied.
constexpr std::string_view withinReason(std::string_view text) {
    std::size_t length = 250'000;
    while (length > 0 && (charAt(text, length) & 0xC0) == 0x80) // in the middle of a character
        --length;
    return text.substr(0, length);
}

// Cuts off the next word; "" when none is left.
constexpr std::string_view takeWord(std::string_view& text) {
    text.remove_prefix(skipWhile(text, 0, isSpace));
    return take(text, skipWhile(text, 0, [](char c) { return !isSpace(c); }));
}

constexpr std::string_view trimmedBack(std::string_view text) {
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

constexpr std::string_view trimmed(std::string_view text) {
    return trimmedBack(text.substr(skipWhile(text, 0, isSpace)));
}

} // namespace tarvelo
