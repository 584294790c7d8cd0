// Listing a folder and reading a file, with failure as a value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace tarvelo {

using Paths = std::vector<std::filesystem::path>;

// A folder's direct entries of every sort, in the platform's order; none if it cannot be listed.
Paths listFolder(const std::filesystem::path& folder);

enum class ReadError : std::uint8_t { Missing, NotAFile, Unreadable, TooLarge };

using FileContent = std::variant<std::string, ReadError>;

FileContent readWholeFile(const std::filesystem::path& file);

// The end of a sentence that begins with the file's name.
std::string_view describe(ReadError error);

} // namespace tarvelo
