/*
 * Judges a position for one side by combining check, the search for a legal move and the host's
 * view of repetition.
 */
#include "board/entry/GameEnd.h"

#include "board/entry/Legality.h"
#include "board/position/Attacks.h"

#include <algorithm>

namespace tarvelo {
namespace {

// In half-moves, fifty for each side.
constexpr int fiftyMoves = 100;

bool hasLegalMove(const Position& position, Color side) {
    return std::ranges::any_of(sq_array, [&](Square from) {
        return position.pos_array[from].is(side) && std::ranges::any_of(sq_array, [&](Square to) {
                   return isLegal(position, {from, to});
               });
    });
}

} // namespace

std::optional<std::string_view> gotResult(const Position& position, Color tested, BoardHost& host) {
    const bool inCheck = isInCheck(inFrameOf(tested, position.pos_array), tested);
    const bool canMove = hasLegalMove(position, tested);
    // Without a legal move, no check means stalemate. Repetition and the counter matter only to a
    // side that can move, so mate comes before both.
    const bool drawn =
        canMove ? host.checkForRepeatation() || position.state.fm_counter >= fiftyMoves : !inCheck;
    if (drawn)
        return "1/2-1/2";
    if (inCheck)
        host.lastMoveWasCheck();
    if (canMove)
        return std::nullopt;
    return tested == Color::White ? "0-1" : "1-0";
}

} // namespace tarvelo
