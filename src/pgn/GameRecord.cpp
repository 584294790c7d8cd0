/*
 * Splits a game's text into tag values and movetext, and builds the display texts from those
 * values. A value is found by its name's position in keptTags; written caps its length, value
 * folds its white space, and the player, label and message texts build on value.
 */
#include "pgn/GameRecord.h"

#include "pgn/Characters.h"
#include "pgn/TagReader.h"

#include <algorithm>

namespace tarvelo {
namespace {

std::string folded(std::string_view value) {
    std::string text(value);
    // Line breaks and tabs have to become spaces first, because the next step merges nothing but
    // spaces: a line break and a tab end as one space.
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

GameRecord::GameRecord(std::size_t number, std::string_view gameText) : number_(number) {
    // A name outside keptTags gets an index past the end and is dropped; a repeated tag keeps its
    // last value.
    for (auto tag = takeNextTag(gameText, false); tag; tag = takeNextTag(gameText, true))
        if (const std::size_t index = indexOf(tag->name); index < values_.size())
            values_[index] = tag->value;
    movetext_ = gameText;
}

std::size_t GameRecord::indexOf(std::string_view name) {
    return std::ranges::find(keptTags, name) - keptTags.begin();
}

std::string_view GameRecord::written(std::string_view name) const {
    return withinReason(values_.at(indexOf(name)));
}

std::string GameRecord::value(std::string_view name) const {
    return folded(written(name));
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
    // Game 3 without any tags reads "#3: ? Vs ? , *".
    return '#' + std::to_string(number_) + ": " + ratedPlayer("White", "WhiteElo") + " Vs " +
           ratedPlayer("Black", "BlackElo") + " , " + orElse(value("Result"), "*");
}

std::string GameRecord::msg() const {
    std::string text;
    for (std::string_view name :
         {"Event", "Site", "Date", "Round", "ECO", "Annotator", "PlyCount"}) {
        std::string detail = value(name);
        // The event's date stands in for a missing one, still under the name Date.
        if (detail.empty() && name == "Date")
            detail = value("EventDate");
        if (!detail.empty())
            text.append(text.empty() ? "" : " , ").append(name).append(": ").append(detail);
    }
    return text;
}

bool GameRecord::blackBegins() const {
    // Uses written because fields is a view, and the temporary string from value would be gone.
    // Every field is tested, so the side to move is found even when it is not the second one.
    for (std::string_view fields = written("FEN"); !fields.empty();)
        if (const std::string_view field = takeWord(fields); field == "b" || field == "B")
            return true;
    return false;
}

} // namespace tarvelo
