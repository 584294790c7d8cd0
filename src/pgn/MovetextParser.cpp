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

// Likewise for notes: two bytes of "±" become thirty of meaning. Annotations and variations each
// have this much, which is more than a whole book.
constexpr std::size_t mostNoteBytes = 8'000'000;

std::string quotedMeaning(std::string_view key) {
    const std::string meaning = getMeaning(key);
    return meaning.empty() ? meaning : "'" + meaning + "' ";
}

std::string quotedMeanings(std::string_view marks) {
    const std::string keys = spacedWords(marks);
    std::string meanings;
    std::string_view rest = keys;
    for (auto key = takeWord(rest); !key.empty(); key = takeWord(rest))
        meanings += quotedMeaning(key);
    return meanings;
}

// Comments do not nest, so a second "{" is no more than noise.
std::string commentWords(std::string_view comment) {
    std::string words(comment);
    std::ranges::replace(words, '{', ' ');
    return plainWords(words);
}

// What a token adds to the cell of its move.
std::string noteText(Token::Type type, std::string_view text) {
    switch (type) {
    case Token::Type::Glyph:
        return quotedMeaning(text);
    case Token::Type::Marks:
        return quotedMeanings(text);
    case Token::Type::Comment:
        return commentWords(text);
    default:
        return spacedWords(text);
    }
}

// Writes the notes of one game into their cells, for as long as there is room.
class Notes {
public:
    void attach(MoveRow& row, std::size_t side, Token note) {
        if (note.type == Token::Type::Variation)
            append(row.variation[side], note, variationBytes_);
        else
            append(row.annotation[side], note, annotationBytes_);
    }

private:
    static void append(std::string& cell, Token note, std::size_t& bytes) {
        if (bytes >= mostNoteBytes)
            return;
        const std::string text = noteText(note.type, withinReason(note.text));
        cell += text;
        bytes += text.size();
    }

    std::size_t annotationBytes_ = 0;
    std::size_t variationBytes_ = 0;
};

} // namespace

std::vector<MoveRow> parseMovetext(std::string_view movetext, bool blackBegins) {
    constexpr std::size_t usualNumberOfRows = 80;
    std::vector<MoveRow> rows;
    rows.reserve(usualNumberOfRows);
    Notes notes;
    std::size_t nextSide = blackBegins ? 1 : 0;
    while (!movetext.empty() && rows.size() < mostRows) {
        const Token token = takeToken(movetext);
        if (token.type == Token::Type::Move || token.type == Token::Type::Result) {
            if (nextSide == 0 || rows.empty())
                rows.emplace_back();
            std::string& cell = rows.back().move[nextSide];
            cell.append(withinReason(token.text));
            if (token.checkSign)
                cell += token.checkSign;
            nextSide = 1 - nextSide;
        } else if (token.type != Token::Type::Other && !rows.empty()) {
            notes.attach(rows.back(), 1 - nextSide, token);
        }
        if (token.type == Token::Type::Result)
            break;
    }
    return rows;
}

} // namespace tarvelo
