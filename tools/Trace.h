// A file as plain text: what the game list says of each game, and what the board shows of it.
#pragma once

#include "pgn/PgnFile.h"

#include <ostream>

namespace tarvelo {

// One line a game: its label, a tab and its message.
void writeList(std::ostream& out, const PgnFile& file);

// Under each of those, one line a half-move: its from-to string or "-", and the FEN after it.
void writeTrace(std::ostream& out, const PgnFile& file);

} // namespace tarvelo
