/*
 * Both writers walk a file's games by index and open each with the same label line. The trace also
 * sets up a board per game, runs the rows through it and prints the recorded replay along the main
 * line.
 */
#include "Trace.h"

#include "board/ChessBoardx.h"
#include "pgn/MainLine.h"

namespace tarvelo {
namespace {

std::string listLine(const GameRecord& record) {
    return record.label() + '\t' + record.msg() + '\n';
}

void appendHalfMoves(std::string& lines, const MainLine& mainLine, const Replay& replay) {
    for (auto ply = mainLine.first(); ply; ply = mainLine.after(*ply)) {
        // An empty from-to string becomes "-", so the FEN after the blank stays the second field.
        const std::string& fromTo = replay.moves_states[ply->row][ply->side];
        (lines += fromTo.empty() ? std::string_view("-") : fromTo) += ' ';
        (lines += replay.game_states[ply->row][ply->side]) += '\n';
    }
}

} // namespace

void writeList(std::ostream& out, const PgnFile& file) {
    for (std::size_t game = 0; game < file.gameCount(); ++game)
        out << listLine(file.record(game));
}

void writeTrace(std::ostream& out, const PgnFile& file) {
    ChessBoardx board;
    for (std::size_t game = 0; game < file.gameCount(); ++game) {
        const GameRecord record = file.record(game);
        const std::vector<MoveRow> rows = file.moves(game);
        // The board is reused, so each game sets its own start before its moves.
        board.setGame(record.value("FEN"));
        board.getAllMoves(rows);

        std::string lines = listLine(record);
        appendHalfMoves(lines, MainLine(rows), board.replay());
        out << lines;
    }
}

} // namespace tarvelo
