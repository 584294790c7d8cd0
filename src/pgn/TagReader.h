// The tag reader: splits a file's text into games, and each game into its tags and its movetext.
#pragma once

#include "pgn/TagPair.h"

#include <deque>
#include <optional>
#include <string_view>

namespace tarvelo {

// The offset at which each game begins, and then the text's end. A game ends where a tag follows
// movetext, and any text gives one game at least. The shortest game has four bytes, so the list is
// kept small: offsets only, in a deque, which grows without a second copy.
std::deque<std::size_t> splitIntoGames(std::string_view text);

// Cuts off the next tag, passing over comments and stray words. None once the movetext begins.
std::optional<TagPair> takeNextTag(std::string_view& text, bool afterATag);

} // namespace tarvelo
