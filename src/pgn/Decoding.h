// Turning a file's bytes into UTF-8.
#pragma once

#include <string>

namespace tarvelo {

// Keeps what is valid UTF-8, reads every other byte as Windows-1252, and drops a byte-order mark.
// The choice is made per character, since collections are often pasted together from both.
std::string decodeText(std::string bytes);

} // namespace tarvelo
