// A game's number and tags, and the texts that name it on the screens.
#pragma once

#include "pgn/TagReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

class GameRecord {
public:
    GameRecord(std::size_t number, std::string_view tagText);

    // The last tag of that name, with its white space folded; "" if there is none.
    [[nodiscard]] std::string value(std::string_view name) const;

    // The "White" or "Black" tag, or "?".
    [[nodiscard]] std::string player(std::string_view side) const;

    // The heading of that player's column in the move grid.
    [[nodiscard]] std::string columnName(std::string_view side) const;

    // The two lines of the game list.
    [[nodiscard]] std::string label() const;
    [[nodiscard]] std::string msg() const;

    [[nodiscard]] bool blackBegins() const;

private:
    [[nodiscard]] const TagPair* find(std::string_view name) const;
    [[nodiscard]] std::string ratedPlayer(std::string_view side, std::string_view elo) const;

    std::size_t number_;
    std::vector<TagPair> tags_;
};

} // namespace tarvelo
