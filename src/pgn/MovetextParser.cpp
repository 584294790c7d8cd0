#include "pgn/MovetextParser.h"

#include "pgn/Characters.h"
#include "pgn/Meanings.h"
#include "pgn/Spacing.h"
#include "pgn/Tokens.h"

#include <algorithm>

namespace tarvelo {
namespace {

// The laws of chess end a game before move 9,000. A file of nothing but moves would otherwise
// need a hundred times its size in memory.
constexpr std::size_t mostRows = 250'000;

void appendMeaning(std::string& annotation, std::string_view key) {
    annotation.append("'").append(getMeaning(key)).append("' ");
}

void appendMeanings(std::string& annotation, std::string_view marks) {
    const std::string keys = spacedWords(marks);
    std::string_view rest = keys;
    for (auto key = takeWord(rest); !key.empty(); key = takeWord(rest))
        appendMeaning(annotation, key);
}

// Comments do not nest, so a second "{" is no more than noise.
void appendComment(std::string& annotation, std::string_view comment) {
    std::string words(comment);
    std::ranges::replace(words, '{', ' ');
    annotation += spacedWords(words);
}

void attach(MoveRow& row, std::size_t side, Token note) {
    switch (note.type) {
    case Token::Type::Glyph:
        return appendMeaning(row.annotation[side], note.text);
    case Token::Type::Marks:
        return appendMeanings(row.annotation[side], note.text);
    case Token::Type::Comment:
        return appendComment(row.annotation[side], note.text);
    case Token::Type::Variation:
        row.variation[side] += spacedWords(note.text);
        return;
    default:
        return;
    }
}

} // namespace

std::vector<MoveRow> parseMovetext(std::string_view movetext, bool blackBegins) {
    constexpr std::size_t usualNumberOfRows = 80;
    std::vector<MoveRow> rows;
    rows.reserve(usualNumberOfRows);
    std::size_t nextSide = blackBegins ? 1 : 0;
    while (!movetext.empty() && rows.size() < mostRows) {
        const Token token = takeToken(movetext);
        if (token.type == Token::Type::Move || token.type == Token::Type::Result) {
            if (nextSide == 0 || rows.empty())
                rows.emplace_back();
            rows.back().move[nextSide] = token.text;
            nextSide = 1 - nextSide;
        } else if (!rows.empty()) {
            attach(rows.back(), 1 - nextSide, token);
        }
        if (token.type == Token::Type::Result)
            break;
    }
    return rows;
}

} // namespace tarvelo
