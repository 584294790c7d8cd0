// A skinned board with a host that notes what it is told, and short ways to write test positions.
#pragma once

#include "board/ChessBoardx.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvelo {

// A name that is no square throws here, so a slip in a test does not pass unseen.
inline Square square(std::string_view name) {
    return getAssociatedRC(name).value();
}

inline Move fromTo(std::string_view squares) {
    return {square(squares.substr(0, 2)), square(squares.substr(2))};
}

// The placement field for a list such as "Ke1 Pe4 ke8".
inline std::string placement(const std::string& pieces) {
    Grid grid;
    std::istringstream list(pieces);
    // A capital letter means White: "Ke1" puts a white king on e1, "ke8" a black one on e8.
    for (std::string piece; list >> piece;)
        grid[square(piece.substr(1))] = {piece[0] < 'a' ? Color::White : Color::Black,
                                         kindOf(piece[0])};
    return FenWriter().getState(grid);
}

inline std::vector<MoveRow> rowsOf(const std::vector<std::string_view>& cells) {
    // Rounds up, so an odd count leaves Black's last cell empty: three cells make two rows.
    std::vector<MoveRow> rows((cells.size() + 1) / 2);
    for (std::size_t i = 0; i < cells.size(); ++i)
        rows[i / 2].move[i % 2] = cells[i];
    return rows;
}

// Calls are noted in order, each followed by a space, so a test can compare the whole sequence as
// one string.
class BoardFixture : public testing::Test, public BoardHost {
protected:
    BoardFixture() {
        // The host is set first, so that it is there for whatever the next two calls report.
        board.myHostParent = this;
        board.changeSkin("0");
        board.setGame();
    }

    void draw(double width = 430, double height = 350) {
        board.resizeMe(width, height, width / 2, height / 2);
    }

    const DisplayObject& child(std::string_view name) const { return board.display()[name]; }
    Point at(std::string_view name) const { return child(name).position; }

    // A greater depth lies further to the front. The child is found by its address, so it must be
    // the very object in the list.
    std::ptrdiff_t depthOf(std::string_view name) const {
        const auto& children = board.display().children();
        return std::ranges::find(children, &child(name)) - children.begin();
    }

    void chessBoardResize() override {
        calls += "redraw ";
        draw();
    }
    void sendMove(std::string_view text) override { calls.append(text).append(" "); }
    void lastMoveWasCheck() override { calls += "check "; }
    // The answer is whatever the test has put into repeated.
    bool checkForRepeatation() override {
        calls += "repeated? ";
        return repeated;
    }

    int sounds = 0;
    bool repeated = false;
    std::string calls;
    // Declared last, so the counters its callbacks touch are made before it and destroyed after
    // it.
    ChessBoardx board{[this] { ++sounds; }};
};

} // namespace tarvelo
