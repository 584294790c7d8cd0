/*
 * Decodes a file and cuts it into games once, then reads a game's record or moves afresh from the
 * kept text at each call.
 */
#include "pgn/PgnFile.h"

#include "pgn/Decoding.h"
#include "pgn/MovetextParser.h"
#include "pgn/TagReader.h"

#include <utility>

namespace tarvelo {

// bounds_ is computed from text_, so text_ must stay declared first.
PgnFile::PgnFile(std::string bytes)
    : text_(decodeText(std::move(bytes))), bounds_(splitIntoGames(text_)) {}

GameRecord PgnFile::record(std::size_t game) const {
    const std::size_t begin = bounds_[game];
    return {game + 1, std::string_view(text_).substr(begin, bounds_[game + 1] - begin)};
}

std::vector<MoveRow> PgnFile::moves(std::size_t game) const {
    const GameRecord read = record(game);
    return parseMovetext(read.movetext(), read.blackBegins());
}

} // namespace tarvelo
