// The game replay: plays move rows in advance and keeps a record of every half-move.
#pragma once

#include "board/position/Fen.h"
#include "shared/MoveRow.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace tarvelo {

class Replay {
public:
    // Both are indexed [row][side]. Every cell of a row has its record, even an empty one.
    std::vector<std::array<std::string, 2>> game_states;  // the FEN after the half-move
    std::vector<std::array<std::string, 2>> moves_states; // "e2e4", or "" when nothing moved

    void playAll(const Position& start, std::span<const MoveRow> rows);

    // Plays one side's half of the last row, from the position just before it.
    void append(Position before, std::span<const MoveRow> rows, Color mover);

private:
    void keepRows(std::size_t count);
    void play(Position& position, std::size_t row, Color mover, std::string_view san);

    FenWriter snapshots_;
};

} // namespace tarvelo
