/*
 * Decides whether a move is legal in three steps: the target holds no piece of the mover's color,
 * the piece can move that way, and its king is not in check afterwards. Pawn moves are turned into
 * the mover's frame, so one set of rules serves both colors.
 */
#include "board/entry/Legality.h"

#include "board/position/Attacks.h"

#include <algorithm>

namespace tarvelo {
namespace {

// Rows of the mover's frame.
constexpr int secondRank = 6;
constexpr int fifthRank = 3;

bool isPawnCapture(Offset way) {
    return std::ranges::find(pawnCaptures, way) != pawnCaptures.end();
}

bool pawnReaches(const Position& position, Move move) {
    const Grid& grid = position.pos_array;
    const auto [from, to] = inFrameOf(grid[move.from].color, move);
    const Offset way = to - from;
    // isLegal has ruled out the mover's own pieces, so an occupied target means a capture, which
    // must be diagonal.
    if (!grid[move.to].empty())
        return isPawnCapture(way);
    if (way == forward * 2)
        return from.row == secondRank && isPathClear(grid, move);
    return way == forward || (from.row == fifthRank && isEnPassant(position, move));
}

bool mayCastle(const Position& position, Color color, Wing wing) {
    const auto [king, rook] = castlingOf(color, wing);
    // Tries the king on a square. Its castling target is not tried here, since isLegal tests that
    // afterwards.
    const auto isSafe = [&position, home = king.from](Square square) {
        return !underCheckAt(position, {home, square});
    };
    // The rook lands on the square that the king passes over.
    return position.state.castling.has(color, wing) &&
           position.pos_array[rook.from].is(color, Kind::Rook) &&
           isPathClear(position.pos_array, {king.from, rook.from}) && isSafe(king.from) &&
           isSafe(rook.to);
}

bool obeysItsKind(const Position& position, Move move) {
    const Piece mover = position.pos_array[move.from];
    if (mover.kind == Kind::Pawn)
        return pawnReaches(position, move);
    // Asked before reaches, so a king move between castling's squares stands or falls by mayCastle
    // alone.
    if (const auto wing = castlingWing(position, move))
        return mayCastle(position, mover.color, *wing);
    return reaches(position.pos_array, mover.kind, move);
}

} // namespace

bool underCheckAt(const Position& position, Move move) {
    Grid grid = position.pos_array;
    const Color mover = grid[move.from].color;
    // The captured pawn stands in the mover's row and the target's column. Left on the grid, it
    // could hide a check along that row.
    if (isEnPassant(position, move))
        grid[{move.from.row, move.to.col}] = {};
    return underCheckAts(inFrameOf(mover, grid), inFrameOf(mover, move));
}

bool isLegal(const Position& position, Move move) {
    const Color mover = position.pos_array[move.from].color;
    return !position.pos_array[move.to].is(mover) && obeysItsKind(position, move) &&
           !underCheckAt(position, move);
}

bool isEnPassant(const Position& position, Move move) {
    const Piece mover = position.pos_array[move.from];
    const auto [from, to] = inFrameOf(mover.color, move);
    return mover.kind == Kind::Pawn && move.to == position.state.en_square &&
           position.pos_array[move.to].empty() && isPawnCapture(to - from);
}

// Goes by the king and its two squares alone; whether castling is allowed is for mayCastle to say.
std::optional<Wing> castlingWing(const Position& position, Move move) {
    const Piece mover = position.pos_array[move.from];
    for (Wing wing : wings)
        if (mover.kind == Kind::King && move == castlingOf(mover.color, wing).king)
            return wing;
    return std::nullopt;
}

} // namespace tarvelo
