/*
 * Finds checks by looking outward from the king: enemy pieces within a queen's or a knight's reach
 * are suspects, and each is then tested by its own kind's reach and a clear path.
 */
#include "board/position/Attacks.h"

#include "board/position/SquareSet.h"

#include <utility>

namespace tarvelo {
namespace {

// A piece attacks a square from wherever the defender's piece of its kind could capture it.
bool isAttacked(const Grid& grid, Square square, Color enemy) {
    const SquareSet inRange = reachOf(Kind::Queen, square) | reachOf(Kind::Knight, square);
    for (SquareSet suspects = squaresOf(grid, enemy) & inRange; !suspects.empty();) {
        const Square suspect = suspects.pop();
        if (reaches(grid, grid[suspect].kind, {square, suspect}))
            return true;
    }
    return false;
}

} // namespace

bool reaches(const Grid& grid, Kind kind, Move move) {
    // The reach test comes first, because isPathClear walks until it meets the destination and
    // would miss one that is off the line. A knight's jump has no such line.
    return reachOf(kind, move.from).contains(move.to) &&
           (kind == Kind::Knight || isPathClear(grid, move));
}

bool isInCheck(const Grid& grid, Color side) {
    for (SquareSet kings = squaresOf(grid, side, Kind::King); !kings.empty();)
        if (isAttacked(grid, kings.pop(), opponent(side)))
            return true;
    return false;
}

bool underCheckAts(Grid grid, Move move) {
    // The grid is passed by value, so the caller's board keeps its pieces.
    const Piece mover = std::exchange(grid[move.from], {});
    grid[move.to] = mover;
    return isInCheck(grid, mover.color);
}

} // namespace tarvelo
