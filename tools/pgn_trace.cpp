// pgn_trace [--list] FILE: prints what the viewer makes of a file. See Trace.h for the format.
#include "Trace.h"
#include "platform/Files.h"

#include <iostream>

using namespace tarvelo;

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool listOnly = !arguments.empty() && arguments.front() == "--list";
    // With --list there must be two arguments, otherwise one, so a lone "--list" gets the usage
    // text.
    if (arguments.size() != (listOnly ? 2 : 1)) {
        std::cerr << "usage: pgn_trace [--list] FILE\n";
        return 2;
    }

    FileContent content = readWholeFile(arguments.back());
    if (const auto* error = std::get_if<ReadError>(&content)) {
        std::cerr << "pgn_trace: " << arguments.back() << ' ' << describe(*error) << '\n';
        return 1;
    }

    // Has to come before the first output to std::cout.
    std::ios::sync_with_stdio(false);
    // The error case has returned, so the variant holds the text.
    const PgnFile file(std::move(*std::get_if<std::string>(&content)));
    (listOnly ? writeList : writeTrace)(std::cout, file);
    // A failed write leaves the stream in a failed state, so an earlier one also ends in exit code
    // 1.
    return std::cout.flush() ? 0 : 1;
}
