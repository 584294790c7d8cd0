// Which side of the board lies at the bottom.
#pragma once

#include "board/position/Piece.h"

namespace tarvelo {

struct Orientation {
    bool inverted = false;  // turned by 180 degrees
    bool flip_flop = false; // turning toward the side to move

    [[nodiscard]] constexpr Color bottomSide(Color user_color, Color whose_turn) const {
        if (user_color == Color::Black && inverted)
            return opponent(whose_turn);
        if (inverted)
            return Color::Black;
        return flip_flop ? whose_turn : user_color;
    }
};

} // namespace tarvelo
