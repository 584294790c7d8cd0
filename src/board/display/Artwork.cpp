/*
 * Builds the named objects that the board is drawn from and puts them into the display tree. The
 * names made here are the keys by which layout and drawing find the objects again. Fixtures go in
 * first and stay, while applyTheme adds pictures for theme "0" and for any other theme only resets
 * those that are there.
 */
#include "board/display/Artwork.h"

#include "board/position/Square.h"

namespace tarvelo {
namespace {

constexpr std::array kindsInDrawingOrder{Kind::Pawn, Kind::Bishop, Kind::Knight,
                                         Kind::Rook, Kind::Queen,  Kind::King};

std::string assetOf(Piece piece) {
    // Indexed by kind, so it must keep the order of Kind: a white knight gives "WhiteKnight1".
    constexpr std::array kinds{"", "Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};
    std::string symbol = piece.color == Color::White ? "White" : "Black";
    return symbol.append(kinds[index(piece.kind)]).append("1");
}

DisplayObject picture(std::string_view name, std::string_view asset, double alpha = 1) {
    return {.name = std::string(name), .asset = std::string(asset), .alpha = alpha};
}

DisplayObject hidden(DisplayObject object) {
    object.visible = false;
    return object;
}

// Unseen through alpha 0 but not hidden, so hitTest still finds it.
DisplayObject hitSquare(std::string_view name) {
    return picture(name, "HitSquare", 0);
}

// All pictures of theme "0" are as wide as they are high.
std::vector<DisplayObject> themePictures() {
    std::vector pictures{picture(chess_board, "ChessBoard1"), picture(board_border, "BoardBorder1"),
                         picture(bboard_border, "BBoardBorder1")};
    for (std::string_view box : highlightBoxes) {
        const bool marksLastMove = box == hbox1 || box == hbox2;
        pictures.push_back(hidden(picture(box, "HighlightBox1", marksLastMove ? 0.75 : faint)));
    }
    for (Piece piece : allPieces()) {
        pictures.push_back(hidden(picture(piece.name(), assetOf(piece))));
        // True once for each color and kind, so a sort gets one icon however many clips it has.
        // Kings are never captured and get none.
        if (piece.ordinal == greatestNumber(piece.kind) && piece.kind != Kind::King)
            pictures.push_back(picture(iconOf(piece), assetOf(piece), faint));
    }
    return pictures;
}

// The object keeps its size and its place, and a hidden frame stays hidden.
void reset(DisplayTree& tree, const DisplayObject& fresh) {
    DisplayObject& object = tree[fresh.name];
    object.alpha = fresh.alpha;
    // A fresh piece or box is hidden, which hides the one in the tree. A fresh frame is visible,
    // which keeps the current choice between the two frames.
    object.visible = object.visible && fresh.visible;
    tree.raise(object);
}

} // namespace

std::string iconOf(Piece sort) {
    return std::string("dead_") + getColId(sort.color) + smallLetter(sort.kind);
}

std::string anchorOf(Piece sort) {
    return iconOf(sort) + "s";
}

std::string counterOf(Piece sort) {
    return iconOf(sort) + "count";
}

const std::vector<Piece>& allPieces() {
    // Built on the first call and shared from then on.
    static const auto pieces = [] {
        std::vector<Piece> all;
        for (Color color : colors)
            for (Kind kind : kindsInDrawingOrder)
                for (int ordinal = 1; ordinal <= greatestNumber(kind); ++ordinal)
                    all.emplace_back(color, kind, ordinal);
        return all;
    }();
    return pieces;
}

void addFixtures(DisplayTree& tree) {
    constexpr double oneLine = 24;
    for (Piece sort : capturable)
        tree.add({.name = counterOf(sort), .format = &text_formater, .height = oneLine});
    for (Piece sort : capturable)
        tree.add(hitSquare(anchorOf(sort)));
    for (int col = 0; col < 8; ++col)
        for (int row = 7; row >= 0; --row)
            tree.add(hitSquare(Square{row, col}.name()));
}

void applyTheme(DisplayTree& tree, std::string_view theme) {
    for (DisplayObject& fresh : themePictures()) {
        // The new pictures have no size, and lie above the markers, until the next layout and
        // redraw.
        if (theme == "0")
            tree.add(std::move(fresh));
        else if (isSkinned(tree))
            reset(tree, fresh);
    }
}

} // namespace tarvelo
