#include "pgn/GameRecord.h"

#include "pgn/Characters.h"

#include <algorithm>

namespace tarvelo {
namespace {

std::string folded(std::string_view value) {
    std::string text(value);
    std::ranges::replace_if(text, isSpace, ' ');
    const auto bothSpaces = [](char a, char b) { return a == ' ' && b == ' '; };
    text.erase(std::unique(text.begin(), text.end(), bothSpaces), text.end());
    return text;
}

std::string orElse(std::string text, std::string_view fallback) {
    if (text.empty())
        text = fallback;
    return text;
}

} // namespace

GameRecord::GameRecord(std::size_t number, std::string_view tagText) : number_(number) {
    constexpr std::size_t usualNumberOfTags = 24;
    tags_.reserve(usualNumberOfTags);
    while (const auto tag = takeNextTag(tagText, !tags_.empty()))
        tags_.push_back(*tag);
}

const TagPair* GameRecord::find(std::string_view name) const {
    const auto tag = std::ranges::find(tags_.rbegin(), tags_.rend(), name, &TagPair::name);
    return tag == tags_.rend() ? nullptr : &*tag;
}

std::string GameRecord::value(std::string_view name) const {
    const TagPair* tag = find(name);
    return tag ? folded(tag->value) : std::string{};
}

std::string GameRecord::player(std::string_view side) const {
    return orElse(value(side), "?");
}

std::string GameRecord::columnName(std::string_view side) const {
    std::string name = player(side);
    std::ranges::replace(name, '.', ' ');
    return name + '(' + side.front() + ')';
}

std::string GameRecord::ratedPlayer(std::string_view side, std::string_view elo) const {
    const std::string rating = value(elo);
    return rating.empty() ? player(side) : player(side) + '(' + rating + ')';
}

std::string GameRecord::label() const {
    return '#' + std::to_string(number_) + ": " + ratedPlayer("White", "WhiteElo") + " Vs " +
           ratedPlayer("Black", "BlackElo") + " , " + orElse(value("Result"), "*");
}

std::string GameRecord::msg() const {
    std::string text;
    for (std::string_view name :
         {"Event", "Site", "Date", "Round", "ECO", "Annotator", "PlyCount"}) {
        std::string detail = value(name);
        if (detail.empty() && name == "Date")
            detail = value("EventDate");
        if (!detail.empty())
            text.append(text.empty() ? "" : " , ").append(name).append(": ").append(detail);
    }
    return text;
}

bool GameRecord::blackBegins() const {
    const TagPair* fen = find("FEN");
    for (std::string_view fields = fen ? fen->value : ""; !fields.empty();)
        if (const std::string_view field = takeWord(fields); field == "b" || field == "B")
            return true;
    return false;
}

} // namespace tarvelo
