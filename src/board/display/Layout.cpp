#include "board/display/Layout.h"

#include "board/display/Artwork.h"

#include <algorithm>

namespace tarvelo {
namespace {

// In 32nds of the board: the frame, and the frame together with the strip of captured pieces.
constexpr double boardUnits = 32;
constexpr double frameUnits = 35;
constexpr double wholeUnits = 43;

// In pixels.
constexpr double slotGap = 10;
constexpr double portraitCounterWidth = 20;
constexpr double nearCounterRise = 5;
constexpr double farCounterRise = 22;

// A captured piece's place in its stack, counted in slots from the middle of the strip and in
// squares from the frame.
struct Slot {
    double along;
    double outward;
};

Slot slotOf(Kind kind) {
    switch (kind) {
    case Kind::Queen:
        return {2.5, 0.5};
    case Kind::Rook:
        return {2.5, 1.5};
    case Kind::Bishop:
        return {1.5, 0.5};
    case Kind::Knight:
        return {1.5, 1.5};
    default:
        return {0.5, 1};
    }
}

// The stack of the side at the bottom lies below the middle in landscape, right of it in portrait.
double sideOfStack(const Layout& layout, Color color) {
    return color == layout.bottom ? 1 : -1;
}

Point anchorPosition(const Layout& layout, Piece sort) {
    const Slot slot = slotOf(sort.kind);
    const double along = sideOfStack(layout, sort.color) * slot.along * (layout.pValue + slotGap);
    const double outward = layout.frameSide / 2 + slot.outward * layout.pValue;
    if (layout.landscape)
        return {layout.centre.x - outward, layout.centre.y + along};
    return {layout.centre.x + along, layout.centre.y - outward};
}

void placeCounter(DisplayObject& counter, const DisplayObject& icon, const Layout& layout,
                  Color color) {
    const auto [x, y] = icon.position;
    if (layout.landscape) {
        counter.width = icon.width;
        counter.position = {x - icon.width / 2, color == layout.bottom
                                                    ? y + icon.height / 2 - nearCounterRise
                                                    : y - icon.height / 2 - farCounterRise};
    } else {
        counter.width = portraitCounterWidth;
        counter.height = layout.pValue;
        counter.position = {x + sideOfStack(layout, color) * layout.fph - counter.width / 2,
                            y - layout.fph};
    }
}

void placeCaptured(DisplayTree& tree, const Layout& layout, Piece sort) {
    DisplayObject& anchor = tree[anchorOf(sort)];
    DisplayObject& icon = tree[iconOf(sort)];
    anchor.setSide(layout.pValue);
    icon.scaleToHeight(layout.pieceHeight);
    icon.position = anchor.position = anchorPosition(layout, sort);
    placeCounter(tree[counterOf(sort)], icon, layout, sort.color);
}

void placeBoard(DisplayTree& tree, const Layout& layout) {
    for (std::string_view name : {chess_board, board_border, bboard_border}) {
        tree[name].setSide(name == chess_board ? layout.boardSide : layout.frameSide);
        tree[name].position = layout.centre;
    }
    tree[board_border].visible = layout.bottom == Color::White;
    tree[bboard_border].visible = layout.bottom == Color::Black;
}

} // namespace

Layout::Layout(double width, double height, Point containerCentre, Color bottomSide)
    : bottom(bottomSide), landscape(width >= height) {
    const double longSide = std::max(width, height);
    const double shortSide = std::min(width, height);
    const bool hasSpareLength = longSide * frameUnits >= shortSide * wholeUnits;
    const double unit = hasSpareLength ? shortSide / frameUnits : longSide / wholeUnits;

    frameSide = frameUnits * unit;
    boardSide = boardUnits * unit;
    pValue = boardSide / 8;
    fph = pValue / 2;
    pieceHeight = boardSide / 10;

    // The strip is two squares deep, so it moves the board off the centre by one. Only a wide
    // container keeps all its spare room on one side.
    const auto [cx, cy] = containerCentre;
    if (landscape)
        centre = {hasSpareLength ? frameSide / 2 + 2 * pValue : cx + pValue, cy};
    else
        centre = {cx, cy + pValue};
    xdist = centre.x - boardSide / 2;
    ydist = centre.y - boardSide / 2;
}

Point Layout::centreOf(Square square) const {
    const auto [row, col] = inFrameOf(bottom, square);
    return {xdist + fph + col * pValue, ydist + fph + row * pValue};
}

void applyLayout(DisplayTree& tree, const Layout& layout) {
    placeBoard(tree, layout);
    for (Square square : sq_array)
        tree[square.name()].setSide(layout.pValue);
    for (std::string_view box : highlightBoxes)
        tree[box].scaleToHeight(layout.pValue);
    for (Piece piece : allPieces())
        tree[piece.name()].scaleToHeight(layout.pieceHeight);
    for (Piece sort : capturable)
        placeCaptured(tree, layout, sort);
}

} // namespace tarvelo
