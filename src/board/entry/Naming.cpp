/*
 * Checks a move by the user and names it from the grid as it stands before the move. Turn,
 * ownership and legality are tested first, so a refused move leaves the castling rights untouched.
 * A piece's name tells its origin only where twins, found by looking back from the destination,
 * call for it.
 */
#include "board/entry/Naming.h"

#include "board/entry/Legality.h"

#include <algorithm>
#include <vector>

namespace tarvelo {
namespace {

// The mover's twins that bear on the destination. One that is pinned counts, and so does one that
// stands behind another twin: a name may say more than it must, never less.
std::vector<Square> twinsOf(const Grid& grid, Move move) {
    const Piece mover = grid[move.from];
    const auto isTwin = [&](Square square) {
        return square != move.from && grid.holds(square, mover.color, mover.kind);
    };
    std::vector<Square> twins;
    if (mover.kind == Kind::Knight) {
        for (Offset jump : knightJumps)
            if (isTwin(move.to + jump))
                twins.push_back(move.to + jump);
        return twins;
    }
    // A line goes on past a twin but ends at the mover itself: with rooks on a1 and a2, moving a2
    // to a4 finds no twin, as the other rook is behind the mover.
    for (Offset line : linesOf(mover.kind))
        for (Square at = endOfLine(grid, move.to, line); isTwin(at); at = endOfLine(grid, at, line))
            twins.push_back(at);
    return twins;
}

std::string disambiguation(const Grid& grid, Move move) {
    const std::vector<Square> twins = twinsOf(grid, move);
    const bool sameRank = std::ranges::count(twins, move.from.row, &Square::row) > 0;
    const bool sameFile = std::ranges::count(twins, move.from.col, &Square::col) > 0;
    if (twins.empty())
        return {};
    // The file is preferred: with knights on b1 and f3, b1 to d2 is "Nbd2". With rooks on a1 and
    // a8, a1 to a4 is "R1a4". With queens on a1, a3 and c1, a1 to c3 needs both, "Qa1c3".
    if (!sameFile)
        return {move.from.file()};
    return sameRank ? move.from.name() : std::string{move.from.rank()};
}

std::string nameOf(const Position& position, Move move) {
    if (const auto wing = castlingWing(position, move))
        return wing == Wing::King ? "O-O" : "O-O-O";

    const Grid& grid = position.pos_array;
    const Kind kind = grid[move.from].kind;
    const bool enPassant = isEnPassant(position, move);
    const bool captures = enPassant || !grid[move.to].empty();

    std::string name;
    if (kind != Kind::Pawn)
        name = capitalLetter(kind) + disambiguation(grid, move);
    else if (captures)
        name += move.from.file();
    return name.append(captures ? "x" : "").append(move.to.name()).append(enPassant ? "en" : "");
}

void giveUpRights(Position& position, Move move) {
    CastlingRights& rights = position.state.castling;
    const Piece mover = position.pos_array[move.from];
    if (mover.kind == Kind::King)
        rights.kingMoves(mover.color);
    rights.pieceLeaves(mover, move.from);
    // A rook captured at home costs its side the right too: a rook going from a1 to take one on a8
    // clears both wqsc and bqsc. An empty destination changes nothing.
    rights.pieceLeaves(position.pos_array[move.to], move.to);
}

} // namespace

std::optional<std::string> validateMove(Position& position, Color user_color, Move move) {
    if (position.state.whose_turn != user_color || !position.pos_array[move.from].is(user_color) ||
        !isLegal(position, move))
        return std::nullopt;
    giveUpRights(position, move);
    return nameOf(position, move);
}

} // namespace tarvelo
