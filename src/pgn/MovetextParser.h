// The movetext parser: from one game's movetext to its move rows.
#pragma once

#include "shared/MoveRow.h"

#include <string_view>
#include <vector>

namespace tarvelo {

// Fills the move cells strictly in turn, whatever the move numbers say, and puts the result in
// the cell behind the last move. When Black begins, White's first cell stays empty. Notes before
// the first move, and all that follows the result, are dropped.
std::vector<MoveRow> parseMovetext(std::string_view movetext, bool blackBegins);

} // namespace tarvelo
