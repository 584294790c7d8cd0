// One tag of a game, such as [White "Tal, Mikhail"], and how to find its end.
#pragma once

#include <string_view>

namespace tarvelo {

// Both point into the file. The value is as written between its quotes.
struct TagPair {
    std::string_view name;
    std::string_view value;
};

// Cuts off the tag whose "[" the text begins with. A damaged tag gives what can be made of it,
// and ends at the latest before an empty line, a line that begins with "[", or the first move.
TagPair takeTag(std::string_view& text);

// Whether a text begins like a sound tag: a bracket, a name and a quote.
bool startsWithTag(std::string_view text);

} // namespace tarvelo
