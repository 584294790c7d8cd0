// The board's display objects: what they are called, what they show and how they start out.
//
// A square marker is named after its square and a piece clip after its piece.
#pragma once

#include "board/display/DisplayTree.h"
#include "board/position/Piece.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvelo {

inline constexpr std::string_view chess_board = "chess_board";
inline constexpr std::string_view board_border = "board_border";   // White at the bottom
inline constexpr std::string_view bboard_border = "bboard_border"; // Black at the bottom
inline constexpr std::string_view hbox1 = "hbox1";                 // the last move's from-square
inline constexpr std::string_view hbox2 = "hbox2";                 // and its to-square
inline constexpr std::array<std::string_view, 4> highlightBoxes{hbox1, hbox2, "hbox3", "hbox4"};

inline constexpr TextFormat text_formater{.font = "Delicious", .size = 18, .color = 0x2B3856};
inline constexpr double faint = 0.25;

// The ten sorts of piece that can be captured. Each has an icon, an anchor and a counter.
inline constexpr auto capturable = [] {
    std::array<Piece, 10> pieces;
    std::size_t count = 0;
    for (Color color : colors)
        for (Kind kind : {Kind::Pawn, Kind::Knight, Kind::Bishop, Kind::Rook, Kind::Queen})
            pieces[count++] = {color, kind};
    return pieces;
}();

std::string iconOf(Piece sort);
std::string anchorOf(Piece sort);
std::string counterOf(Piece sort);

// Every piece that a position can hold, and so every piece clip.
const std::vector<Piece>& allPieces();

// Counters, anchors and square markers: all that does not depend on a theme.
void addFixtures(DisplayTree& tree);

// Puts a theme's pictures on top, in their first state. Any theme but "0" has no pictures of its
// own: it raises those that are there, hides the pieces and boxes, and makes the icons faint.
void applyTheme(DisplayTree& tree, std::string_view theme);

inline bool isSkinned(const DisplayTree& tree) {
    return tree.contains(chess_board);
}

} // namespace tarvelo
