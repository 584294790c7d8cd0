// Any bytes as a file: read, list, parse, replay, and show every half-move.
#include "board/ChessBoardx.h"
#include "pgn/Decoding.h"
#include "pgn/MainLine.h"
#include "pgn/PgnFile.h"

#include <cassert>

using namespace tarvelo;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const PgnFile file({data, size});
    ChessBoardx board;
    board.changeSkin("0");

    for (std::size_t game = 0; game < file.gameCount(); ++game) {
        const GameRecord record = file.record(game);
        const std::string texts = record.label() + record.msg() + record.columnName("White");
        // decodeText returns valid UTF-8 unchanged, so a difference means that a text holds broken
        // bytes.
        assert(decodeText(texts) == texts && "list texts are valid UTF-8");

        const std::vector<MoveRow> rows = file.moves(game);
        // The position has to be loaded first, because the replay starts from it.
        board.setGame(record.value("FEN"));
        board.getAllMoves(rows);

        const MainLine line(rows);
        for (auto ply = line.first(); ply; ply = line.after(*ply)) {
            // Sides count from 1 here: White is 1 and Black is 2. Laying the board out after each
            // half-move exercises drawing for every position reached.
            board.makeMove(ply->row, static_cast<int>(ply->side) + 1);
            board.resizeMe(430, 350, 215, 175);
        }
    }
    return 0;
}
