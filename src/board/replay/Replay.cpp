/*
 * Steps a Position through SAN cells and records a FEN and a move name for each half-move. playAll
 * carries one position through all rows, while append plays a single cell from a position that the
 * caller supplies. Both size the records with keepRows first, since play writes to them by index.
 */
#include "board/replay/Replay.h"

#include "board/replay/HalfMove.h"

namespace tarvelo {

void Replay::playAll(const Position& start, std::span<const MoveRow> rows) {
    keepRows(rows.size());
    Position position = start;
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (Color mover : colors)
            play(position, row, mover, rows[row].move[index(mover)]);
}

void Replay::append(Position before, std::span<const MoveRow> rows, Color mover) {
    if (rows.empty())
        return;
    const std::size_t last = rows.size() - 1;
    // White's half-move begins its row afresh.
    if (mover == Color::White)
        keepRows(last);
    // For Black the row may exist already, and White's record in it stays.
    keepRows(rows.size());
    play(before, last, mover, rows[last].move[index(mover)]);
}

void Replay::keepRows(std::size_t count) {
    game_states.resize(count);
    moves_states.resize(count);
}

void Replay::play(Position& position, std::size_t row, Color mover, std::string_view san) {
    Grid test_board = inFrameOf(mover, position.pos_array);
    const auto move = playHalfMove(test_board, position.state, mover, san);
    position.pos_array = inFrameOf(mover, test_board);

    // The turn passes even when no piece moved: it follows the cell, not the text in it.
    position.state.whose_turn = opponent(mover);
    if (mover == Color::Black)
        ++position.state.move_counter;

    moves_states[row][index(mover)] = move ? inFrameOf(mover, *move).name() : "";
    game_states[row][index(mover)] = snapshots_.write(position.pos_array, position.state);
}

} // namespace tarvelo
