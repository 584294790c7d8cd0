// The tag reader: splits a file's text into games, and each game into its tags and its movetext.
#pragma once

#include "pgn/TagPair.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tarvelo {

// Where a game stands in the file. Its tags are read from there when they are wanted, so a game
// costs 32 bytes however many it has.
struct GameText {
    std::string_view tags;
    std::string_view movetext;
};

// A game ends where a tag follows movetext. Any text gives one game at least.
std::vector<GameText> splitIntoGames(std::string_view text);

// Cuts off the next tag, passing over comments and stray words. None once the movetext begins.
std::optional<TagPair> takeNextTag(std::string_view& text, bool afterATag);

} // namespace tarvelo
