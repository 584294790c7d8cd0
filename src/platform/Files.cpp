/*
 * Reads a file in steps that can each end in a ReadError: its type is checked first, then its
 * size, and only then is memory taken and filled. Listing a folder reports no error of its own.
 */
#include "platform/Files.h"

#include <fstream>
#include <new>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tarvelo {
namespace {

// A system that overcommits grants nearly any amount, and kills the program when it is used.
bool fitsInMemory(std::uintmax_t size) {
    const auto memory =
        static_cast<std::uintmax_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    // With 6 GB of physical memory, a file of exactly 2 GB still passes.
    return size <= memory / 3;
}

FileContent readBytes(const fs::path& file, std::size_t size) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(size, '\0');
    // A read that comes up short also fails the stream, so a file that has shrunk since it was
    // measured counts as unreadable. An empty file gives an empty string.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        return ReadError::Unreadable;
    return bytes;
}

} // namespace

Paths listFolder(const fs::path& folder) {
    Paths entries;
    std::error_code error;
    // An error turns the iterator into the end iterator, which ends the loop without an exception.
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator{};
         entry.increment(error))
        entries.push_back(entry->path());
    return entries;
}

FileContent readWholeFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found)
        return ReadError::Missing;
    // Opening a pipe would wait for ever.
    if (!error && !fs::is_regular_file(status))
        return ReadError::NotAFile;

    // A status that failed for a reason other than a missing file gets this far, and the error of
    // this call then decides.
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return ReadError::Unreadable;
    try {
        return fitsInMemory(size) ? readBytes(file, size) : ReadError::TooLarge;
    } catch (const std::bad_alloc&) {
        return ReadError::TooLarge;
    }
}

std::string_view describe(ReadError error) {
    switch (error) {
    case ReadError::Missing:
        return "is no longer there";
    case ReadError::NotAFile:
        return "is not a regular file";
    case ReadError::TooLarge:
        return "is too large for this device's memory";
    case ReadError::Unreadable:
        break;
    }
    return "cannot be read";
}

} // namespace tarvelo
