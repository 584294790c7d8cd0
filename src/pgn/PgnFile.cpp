#include "pgn/PgnFile.h"

#include "pgn/Decoding.h"
#include "pgn/MovetextParser.h"

#include <utility>

namespace tarvelo {

PgnFile::PgnFile(std::string bytes)
    : text_(decodeText(std::move(bytes))), games_(splitIntoGames(text_)) {}

GameRecord PgnFile::record(std::size_t game) const {
    return {game + 1, games_[game].tags};
}

std::vector<MoveRow> PgnFile::moves(std::size_t game) const {
    return parseMovetext(games_[game].movetext, record(game).blackBegins());
}

} // namespace tarvelo
