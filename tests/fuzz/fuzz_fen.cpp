// Any text as a FEN: load it, lay it out at some size, and ask whether the game is over.
#include "board/ChessBoardx.h"

#include <cassert>

using namespace tarvelo;

namespace {

struct Host : BoardHost {
    void chessBoardResize() override {}
};

std::string fenOf(const Position& position) {
    return FenWriter().write(position.pos_array, position.state);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size < 3)
        return -1;
    const double width = 8.0 * data[0];
    const double height = 8.0 * data[1];

    Host host;
    ChessBoardx board;
    board.myHostParent = &host;
    board.user_color = colors[data[2] & 1];
    board.changeSkin("0");
    board.setInvFF((data[2] & 2) != 0, (data[2] & 4) != 0);
    board.setGame(std::string(data + 3, data + size));
    board.resizeMe(width, height, width / 2, height / 2);
    board.foundResult();

    const std::string fen = fenOf(board.position());
    assert(fenOf(readFen(fen)) == fen && "what is written reads back the same");
    return 0;
}
