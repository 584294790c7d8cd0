#include "pgn/TagReader.h"

#include "pgn/Characters.h"
#include "pgn/Tokens.h"

#include <algorithm>
#include <functional>

namespace tarvelo {
namespace {

constexpr auto npos = std::string_view::npos;

bool followsEmptyLine(std::string_view before) {
    const std::string_view gap = before.substr(trimmedBack(before).size());
    const auto lineBreaks = std::max(std::ranges::count(gap, '\n'), std::ranges::count(gap, '\r'));
    return lineBreaks >= 2 && isLineBreak(gap.back());
}

// A comment that lacks its "}" would swallow the games behind it, but for this.
bool breaksComment(std::string_view text, std::size_t at) {
    return text.substr(at).starts_with("[Event \"") && followsEmptyLine(text.substr(0, at));
}

std::size_t commentLength(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '}')
            return at + 1;
        if (text[at] == '[' && breaksComment(text, at))
            return at;
    }
    return text.size();
}

// Files that were joined without a line break have the next tag right behind a result.
bool opensTag(std::string_view text, std::size_t bracket) {
    return bracket == 0 || isSpace(text[bracket - 1]) || startsWithTag(text.substr(bracket));
}

// Most of a file is movetext, so this leaps from bracket to bracket with the library's search.
std::size_t movetextLength(std::string_view text) {
    std::size_t at = 0;
    std::size_t bracket = text.find('[');
    while (bracket != npos) {
        const std::size_t brace = text.substr(0, bracket).find('{', at);
        if (brace == npos && opensTag(text, bracket))
            return bracket;
        at = brace == npos ? bracket + 1 : brace + commentLength(text.substr(brace));
        if (at > bracket)
            bracket = text.find('[', at);
    }
    return text.size();
}

// The movetext parser takes "an" and "Berlin" for moves. Between two tags, that would split a game.
bool isSurelyAMove(Token token) {
    constexpr CharacterSet isSanCharacter("abcdefgh12345678KQRBNOZ0x=-");
    return token.type == Token::Type::Move && token.text.size() >= 2 &&
           std::ranges::all_of(token.text, isSanCharacter);
}

bool startsMovetext(std::string_view word, bool afterATag) {
    // An unclosed comment has swallowed the moves; the game must not join the next for that.
    if (word[0] == '{')
        return afterATag && !word.ends_with('}');
    if (word.ends_with("\"]")) // what is left of a damaged tag
        return false;
    if (!afterATag)
        return isDigit(word[0]) || word == "*";

    word.remove_prefix(skipWhile(word, 0, [](char c) { return c == '(' || c == '.'; }));
    if (isDigit(charAt(word, 0)))
        return true;
    const Token first = takeToken(word);
    return first.type == Token::Type::Result || isSurelyAMove(first);
}

bool endsWord(char c) {
    return isSpace(c) || c == '{';
}

std::size_t wordLength(std::string_view text) {
    return skipWhile(text, 1, std::not_fn(endsWord));
}

// The same, but only up to a tag that is glued on. If the word starts the movetext, that tag ends
// it, and to look further for every game would take quadratic time in a text without spaces.
std::size_t headLength(std::string_view text) {
    std::size_t length = 1;
    while (!endsWord(charAt(text, length)) && !startsWithTag(text.substr(length)))
        ++length;
    return length;
}

void skipGame(std::string_view& text) {
    for (bool afterATag = false; takeNextTag(text, afterATag);)
        afterATag = true;
    text.remove_prefix(movetextLength(text));
}

} // namespace

std::deque<std::size_t> splitIntoGames(std::string_view text) {
    std::deque<std::size_t> bounds{0};
    std::string_view rest = text;
    do {
        skipGame(rest);
        bounds.push_back(text.size() - rest.size());
    } while (!rest.empty());
    return bounds;
}

std::optional<TagPair> takeNextTag(std::string_view& text, bool afterATag) {
    while (true) {
        text.remove_prefix(skipWhile(text, 0, isSpace));
        if (text.empty())
            return std::nullopt;
        if (text[0] == '[')
            return takeTag(text);

        const bool isComment = text[0] == '{';
        const std::size_t length = isComment ? commentLength(text) : headLength(text);
        if (startsMovetext(text.substr(0, length), afterATag))
            return std::nullopt;
        text.remove_prefix(isComment ? length : wordLength(text));
    }
}

} // namespace tarvelo
