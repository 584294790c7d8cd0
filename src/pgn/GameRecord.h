// A game's number and tags, and the texts that name it on the screens.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarvelo {

class GameRecord {
public:
    GameRecord(std::size_t number, std::string_view gameText);

    // The last tag of that name, with its white space folded; "" if there is none. The name must be
    // one of keptTags.
    [[nodiscard]] std::string value(std::string_view name) const;

    // The "White" or "Black" tag, or "?".
    [[nodiscard]] std::string player(std::string_view side) const;

    // The heading of that player's column in the move grid.
    [[nodiscard]] std::string columnName(std::string_view side) const;

    // The two lines of the game list.
    [[nodiscard]] std::string label() const;
    [[nodiscard]] std::string msg() const;

    [[nodiscard]] bool blackBegins() const;
    [[nodiscard]] std::string_view movetext() const { return movetext_; }

private:
    // No screen shows any other, so a game costs the same however many tags it has.
    static constexpr auto keptTags = std::to_array<std::string_view>(
        {"Event", "Site", "Date", "Round", "White", "Black", "Result", "WhiteElo", "BlackElo",
         "ECO", "EventDate", "Annotator", "PlyCount", "FEN"});

    static std::size_t indexOf(std::string_view name);
    [[nodiscard]] std::string_view written(std::string_view name) const;
    [[nodiscard]] std::string ratedPlayer(std::string_view side, std::string_view elo) const;

    std::size_t number_;
    std::array<std::string_view, keptTags.size()> values_{};
    std::string_view movetext_;
};

} // namespace tarvelo
