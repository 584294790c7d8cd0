// The form in which comments and variations are stored: word by word, punctuation set apart.
#pragma once

#include <string>
#include <string_view>

namespace tarvelo {

// Every word followed by one space. Brackets are words of their own, "..." becomes ". ..", and
// "!" and "?" come off the word before them, singly or as the pairs that annotators use.
std::string spacedWords(std::string_view text);

} // namespace tarvelo
