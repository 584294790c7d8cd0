/*
 * Converts between FEN text and a position. Reading cuts parts off the front of one shrinking
 * view, ranks first and then the state fields, so the order of the calls is the order of the
 * fields. Writing refreshes only the ranks whose cells differ from those last written, then
 * appends the state.
 */
#include "board/position/Fen.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tarvelo {
namespace {

constexpr std::string_view separators = "/ \t\n\v\f\r";

// Cuts the next rank or field off the front of a FEN.
std::string_view takePart(std::string_view& fen) {
    fen.remove_prefix(std::min(fen.find_first_not_of(separators), fen.size()));
    const std::string_view part = fen.substr(0, fen.find_first_of(separators));
    fen.remove_prefix(part.size());
    return part;
}

// Without this, the "b" behind a placement that lacks a rank would be a bishop.
bool sideToMoveIsNext(std::string_view fen) {
    // A slash means that another rank follows, so the b in "8/b/8" is a bishop, while "8/8 b" ends
    // after two ranks. The view is a copy, so looking ahead consumes nothing.
    if (fen.starts_with('/'))
        return false;
    const std::string_view part = takePart(fen);
    return part == "w" || part == "b";
}

void addPiece(Position& position, Square square, char letter) {
    const Kind kind = kindOf(letter);
    const Color color = letter == capitalLetter(kind) ? Color::White : Color::Black;
    // The limit is tested before the count goes up, so a ninth pawn is dropped without taking an
    // ordinal. Its column is still used up in readRank.
    if (position.counts.of(color, kind) < greatestNumber(kind))
        position.pos_array[square] = {color, kind, position.counts.getPieceCount(color, kind)};
}

void readRank(Position& position, int row, std::string_view rank) {
    int col = 0;
    for (char c : rank) {
        if (col >= 8)
            return;
        if (isRank(c))
            col += c - '0';
        else if (kindOf(c) != Kind::None)
            addPiece(position, {row, col++}, c);
    }
}

CastlingRights readCastling(std::string_view field) {
    const auto has = [field](char letter) { return field.find(letter) != std::string_view::npos; };
    return {.wksc = has('K'), .wqsc = has('Q'), .bksc = has('k'), .bqsc = has('q')};
}

int readCounter(std::string_view field, int least) {
    // from_chars leaves the value alone if it finds no number or one too large, and max lifts a
    // negative one: with a least of 0, "-" and "-5" both give 0.
    int value = least;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return std::max(value, least);
}

GameState readState(std::string_view fields) {
    const std::string_view side = takePart(fields);
    return {.whose_turn = side.empty() || side == "w" ? Color::White : Color::Black,
            .castling = readCastling(takePart(fields)),
            .en_square = getAssociatedRC(takePart(fields)),
            .fm_counter = readCounter(takePart(fields), 0),
            .move_counter = readCounter(takePart(fields), 1)};
}

// An empty cell gives "0".
char letterOf(Piece piece) {
    // Black starts at 8, behind the unused space at 7: a black knight is 8 + 2, the 'n'.
    return "0PNBRQK 0pnbrqk"[8 * index(piece.color) + index(piece.kind)];
}

} // namespace

Position readFen(std::string_view fen) {
    Position position;
    for (int row = 0; row < 8 && !sideToMoveIsNext(fen); ++row)
        readRank(position, row, takePart(fen));
    position.state = readState(fen);
    return position;
}

std::string FenWriter::write(const Grid& grid, const GameState& state) {
    std::string fen = getState(grid);
    const auto addField = [&fen](std::string_view field) { (fen += ' ') += field; };
    addField(state.whose_turn == Color::White ? "w" : "b");
    addField(getKQkq(state.castling));
    addField(state.en_square ? state.en_square->name() : "-");
    addField(std::to_string(state.fm_counter));
    addField(std::to_string(state.move_counter));
    return fen;
}

std::string FenWriter::getState(const Grid& grid) {
    constexpr std::size_t roomForAWholeFen = 96;
    std::string placement(roomForAWholeFen, ' ');
    char* end = placement.data();
    const auto rows = rowsOf(grid);
    for (int row = 0; row < 8; ++row) {
        Rank& rank = ranks_[row];
        // A new Rank holds 0 and "8", which already fits an empty row.
        if (std::exchange(rank.cells, rows[row]) != rows[row])
            rank.rewrite(grid, row);
        // All eight characters are copied whatever the length; the surplus is overwritten by what
        // follows or cut off by the resize.
        std::ranges::copy(rank.text, end);
        end += rank.length;
        *end++ = '/';
    }
    placement.resize(end - 1 - placement.data());
    return placement;
}

// No branch predictor can guess a rank, so there is no branch: every cell writes a character, and
// an empty cell behind another overwrites that one's digit.
void FenWriter::Rank::rewrite(const Grid& grid, int row) {
    std::size_t count = 0;
    for (int col = 0, gap = 0; col < 8; ++col) {
        const char letter = letterOf(grid[{row, col}]);
        // The mask is all ones for an empty cell and 0 for a piece, so gap either counts up or
        // falls back to 0. For p, two empty cells and R the text grows as "p", "p1", "p2", "p2R".
        gap = (gap + 1) & -int{letter == '0'};
        count += int{gap <= 1};
        text[count - 1] = static_cast<char>(letter + gap);
    }
    length = count;
}

std::string_view getKQkq(CastlingRights rights) {
    static constexpr std::array<std::string_view, 16> fields{"-",  "K",   "Q",   "KQ",  "k",  "Kk",
                                                             "Qk", "KQk", "q",   "Kq",  "Qq", "KQq",
                                                             "kq", "Kkq", "Qkq", "KQkq"};
    // Each right has its own bit: wksc and bqsc alone give 1 + 8 = 9, which is "Kq".
    return fields[int{rights.wksc} + 2 * int{rights.wqsc} + 4 * int{rights.bksc} +
                  8 * int{rights.bqsc}];
}

} // namespace tarvelo
