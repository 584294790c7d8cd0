#include "board/display/Redraw.h"

#include "board/display/Artwork.h"

#include <algorithm>

namespace tarvelo {
namespace {

void showPieces(DisplayTree& tree, const Grid& grid) {
    for (Piece piece : allPieces())
        tree[piece.name()].visible = false;
    for (Square square : sq_array) {
        if (grid[square].empty())
            continue;
        const std::string clip = grid[square].name();
        showOnSquare(tree, clip, square);
        tree.raise(tree[clip]);
    }
}

// With the markers on top, a pointer over the board always hits a square and never a piece.
void raiseHitSquares(DisplayTree& tree) {
    std::size_t place = tree.children().size();
    for (Square square : sq_array)
        tree.setChildIndex(tree[square.name()], --place);
    for (Piece sort : capturable)
        tree.setChildIndex(tree[anchorOf(sort)], --place);
}

// Lost is what is missing from the initial set, so a promoted pawn counts as lost.
void showLostCounts(DisplayTree& tree, const PieceCounts& counts) {
    for (Piece sort : capturable) {
        const int lost = std::max(initialNumber(sort.kind) - counts.of(sort.color, sort.kind), 0);
        tree[iconOf(sort)].alpha = lost > 0 ? 1 : faint;
        tree[counterOf(sort)].text = std::to_string(lost);
    }
}

// Boxes that are hidden stay so.
void placeHighlight(DisplayTree& tree, std::optional<Highlight> highlight) {
    if (highlight) {
        tree[hbox1].position = tree[highlight->old_square_h.name()].position;
        tree[hbox2].position = tree[highlight->new_square_h.name()].position;
    } else {
        for (std::string_view box : highlightBoxes)
            tree[box].visible = false;
    }
}

} // namespace

void redraw(DisplayTree& tree, const Layout& layout, const Position& position,
            std::optional<Highlight> highlight) {
    for (Square square : sq_array)
        tree[square.name()].position = layout.centreOf(square);
    placeHighlight(tree, highlight);
    showPieces(tree, position.pos_array);
    raiseHitSquares(tree);
    showLostCounts(tree, position.counts);
}

void showHighlight(DisplayTree& tree, std::optional<Highlight> highlight) {
    tree[hbox1].visible = tree[hbox2].visible = highlight.has_value();
    placeHighlight(tree, highlight);
}

void showOnSquare(DisplayTree& tree, std::string_view name, Square square) {
    tree[name].position = tree[square.name()].position;
    tree[name].visible = true;
}

} // namespace tarvelo
