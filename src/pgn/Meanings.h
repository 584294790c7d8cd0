// What annotations mean, in English.
#pragma once

#include <string>
#include <string_view>

namespace tarvelo {

// The meaning of a NAG from "$0" to "$139" or of a glyph such as "!?"; "" for any other text.
std::string getMeaning(std::string_view annotation);

} // namespace tarvelo
