// The form in which comments and variations are stored: word by word.
#pragma once

#include <string>
#include <string_view>

namespace tarvelo {

// Every word as it is written, followed by one space.
std::string plainWords(std::string_view text);

// The same, but brackets are words of their own, "..." becomes ". ..", and "!" and "?" come off the
// word before them, singly or as the pairs that annotators use.
std::string spacedWords(std::string_view text);

} // namespace tarvelo
