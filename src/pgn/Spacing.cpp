/*
 * Rewrites note text as words with one space behind each. spacedWords() first runs its text
 * through a fixed list of replacements, which may leave too many blanks, and plainWords() then
 * folds them.
 */
#include "pgn/Spacing.h"

#include "pgn/Characters.h"

#include <array>

namespace tarvelo {
namespace {

struct Replacement {
    std::string_view searched;
    std::string_view replacement;
};

// In this order: the marks are first parted, then paired again.
constexpr auto spacingPass = std::to_array<Replacement>({{")", " ) "},
                                                         {"(", " ( "},
                                                         {"...", ". .. "},
                                                         {"!", " !"},
                                                         {"! !", " !! "},
                                                         {"?", " ?"},
                                                         {"? ?", " ?? "},
                                                         {"? !", " ?! "},
                                                         {"! ?", " !? "},
                                                         {"}", " } "},
                                                         {"{", " { "}});

// What a step puts in is not searched again by that step, so turning "!" into " !" comes to an
// end.
void replaceAll(std::string& text, const Replacement& step) {
    std::string_view rest = text;
    std::size_t found = rest.find(step.searched);
    if (found == std::string_view::npos)
        return;
    std::string replaced;
    for (; found != std::string_view::npos; found = rest.find(step.searched)) {
        replaced.append(take(rest, found)).append(step.replacement);
        rest.remove_prefix(step.searched.size());
    }
    // rest still points into text, so text may change only once the tail is copied.
    text = std::move(replaced.append(rest));
}

} // namespace

std::string plainWords(std::string_view text) {
    std::string words;
    for (auto word = takeWord(text); !word.empty(); word = takeWord(text))
        words.append(word).push_back(' ');
    return words;
}

std::string spacedWords(std::string_view text) {
    std::string spaced(text);
    // For "e4!?" the steps give "e4 !?", then "e4 ! ?", then "e4  !? ", which plainWords() folds
    // to "e4 !? ".
    for (const Replacement& step : spacingPass)
        replaceAll(spaced, step);
    return plainWords(spaced);
}

} // namespace tarvelo
