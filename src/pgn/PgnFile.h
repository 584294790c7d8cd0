// A whole PGN file in memory. Its text is held once; records point into it.
#pragma once

#include "pgn/GameRecord.h"
#include "shared/MoveRow.h"

#include <deque>
#include <string>
#include <vector>

namespace tarvelo {

class PgnFile {
public:
    explicit PgnFile(std::string bytes);
    PgnFile(const PgnFile&) = delete;
    PgnFile& operator=(const PgnFile&) = delete;

    // One at least, even for an empty file.
    [[nodiscard]] std::size_t gameCount() const { return bounds_.size() - 1; }

    // Games are indexed from 0.
    [[nodiscard]] GameRecord record(std::size_t game) const;
    [[nodiscard]] std::vector<MoveRow> moves(std::size_t game) const;

private:
    std::string text_;
    std::deque<std::size_t> bounds_;
};

} // namespace tarvelo
