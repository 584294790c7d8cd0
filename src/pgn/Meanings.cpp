/*
 * Turns an annotation into an English phrase in two steps: a glyph or a "$" number is first
 * brought to one NAG number, and that number then picks the phrase. Numbers below 14 index a table
 * of whole phrases. From there on one table entry serves two numbers, and the side is put in front
 * of it. Both table sizes go into the arithmetic, so they decide which numbers are known and where
 * the pairs begin. Text that fails either step gives an empty string.
 */
#include "pgn/Meanings.h"

#include <array>
#include <charconv>
#include <optional>

namespace tarvelo {
namespace {

// The index is the NAG itself, so the order of the entries is fixed. The size must also stay even:
// getMeaning() takes the side from the NAG's own parity but the pair from its distance to this
// size, and with an odd size the two halves of a pair would land on different entries.
constexpr std::array<std::string_view, 14> generalMeanings{
    "null annotation",                // $0
    "good move",                      // $1
    "poor move ",                     // $2
    "brilliant move",                 // $3
    "blunder",                        // $4
    "interesting move",               // $5
    "dubious move",                   // $6
    "forced move",                    // $7
    "singular move",                  // $8
    "worst move",                     // $9
    "even",                           // $10
    "equal chances, quiet position",  // $11
    "equal chances, active position", // $12
    "unclear position",               // $13
};

// From $14 on NAGs come in pairs: the even one is said of White, the odd one of Black.
constexpr std::array<std::string_view, 63> sidedMeanings{
    "has a slight advantage",                                   // $14
    "has a moderate advantage",                                 // $16
    "has a decisive advantage",                                 // $18
    "has a crushing advantage",                                 // $20
    "is in zugzwang",                                           // $22
    "has a slight space advantage",                             // $24
    "has a moderate space advantage",                           // $26
    "has a decisive space advantage",                           // $28
    "has a slight time (development) advantage",                // $30
    "has a moderate time (development) advantage",              // $32
    "has a decisive time (development) advantage",              // $34
    "has the initiative",                                       // $36
    "has a lasting initiative",                                 // $38
    "has the attack",                                           // $40
    "has insufficient compensation for material deficit",       // $42
    "has sufficient compensation for material deficit",         // $44
    "has more than adequate compensation for material deficit", // $46
    "has a slight center control advantage",                    // $48
    "has a moderate center control advantage",                  // $50
    "has a decisive center control advantage",                  // $52
    "has a slight kingside control advantage",                  // $54
    "has a moderate kingside control advantage",                // $56
    "has a decisive kingside control advantage",                // $58
    "has a slight queenside control advantage",                 // $60
    "has a moderate queenside control advantage",               // $62
    "has a decisive queenside control advantage",               // $64
    "has a vulnerable first rank",                              // $66
    "has a well protected first rank",                          // $68
    "has a poorly protected king",                              // $70
    "has a well protected king",                                // $72
    "has a poorly placed king",                                 // $74
    "has a well placed king",                                   // $76
    "has a very weak pawn structure",                           // $78
    "has a moderately weak pawn structure",                     // $80
    "has a moderately strong pawn structure",                   // $82
    "has a very strong pawn structure",                         // $84
    "has poor knight placement",                                // $86
    "has good knight placement",                                // $88
    "has poor bishop placement",                                // $90
    "has good bishop placement",                                // $92
    "has poor rook placement",                                  // $94
    "has good rook placement",                                  // $96
    "has poor queen placement",                                 // $98
    "has good queen placement",                                 // $100
    "has poor piece coordination",                              // $102
    "has good piece coordination",                              // $104
    "has played the opening very poorly",                       // $106
    "has played the opening poorly",                            // $108
    "has played the opening well",                              // $110
    "has played the opening very well",                         // $112
    "has played the middlegame very poorly",                    // $114
    "has played the middlegame poorly",                         // $116
    "has played the middlegame well",                           // $118
    "has played the middlegame very well",                      // $120
    "has played the ending very poorly",                        // $122
    "has played the ending poorly",                             // $124
    "has played the ending well",                               // $126
    "has played the ending very well",                          // $128
    "has slight counterplay",                                   // $130
    "has moderate counterplay",                                 // $132
    "has decisive counterplay",                                 // $134
    "has moderate time control pressure",                       // $136
    "has severe time control pressure",                         // $138
};

// Several signs may share one NAG, so a number can't be traced back to a single sign.
struct Glyph {
    std::string_view text;
    std::size_t nag;
};

// Only an exact match counts, so "!" does not hide "!!" and the order of the entries is free. A
// sign that favours a side needs an entry for each: 14 comes out as White's slight advantage and
// 15 as Black's, from the same phrase.
constexpr auto glyphs = std::to_array<Glyph>({{"!", 1},
                                              {"?", 2},
                                              {"!!", 3},
                                              {"!!!", 3},
                                              {"??", 4},
                                              {"???", 4},
                                              {"!?", 5},
                                              {"?!", 6},
                                              {"□", 7},
                                              {"=", 10},
                                              {"∞", 13},
                                              {"⩲", 14},
                                              {"⩱", 15},
                                              {"±", 16},
                                              {"∓", 17}});

// Gives the number without checking that a phrase exists for it: "$500" yields 500, and
// getMeaning() has to turn it down.
std::optional<std::size_t> nagOf(std::string_view annotation) {
    for (const Glyph& glyph : glyphs)
        if (glyph.text == annotation)
            return glyph.nag;
    if (!annotation.starts_with('$'))
        return std::nullopt;

    const std::string_view digits = annotation.substr(1);
    std::size_t nag = 0;
    // The return value isn't needed. When there are no digits, or too many for the type,
    // from_chars leaves nag at 0, and the comparison below sorts that out.
    std::from_chars(digits.data(), digits.data() + digits.size(), nag);
    // Writing the number back must give the same digits. That rejects "$" ("" against "0"), "$07"
    // ("07" against "7"), "$12x" ("12x" against "12") and a number that overflowed, while "$0"
    // passes.
    return digits == std::to_string(nag) ? std::optional(nag) : std::nullopt;
}

} // namespace

std::string getMeaning(std::string_view annotation) {
    const auto nag = nagOf(annotation);
    // 14 + 2 * 63 is 140, so $139 is the last one known. The check must come before the tables are
    // indexed, as nagOf() sets no upper limit.
    if (!nag || *nag >= generalMeanings.size() + 2 * sidedMeanings.size())
        return {};
    if (*nag < generalMeanings.size())
        return std::string(generalMeanings[*nag]);

    // The sided phrases begin with their verb, so the subject and its blank come from here.
    std::string meaning = *nag % 2 == 0 ? "White " : "Black ";
    // The division drops the odd one's remainder, so both of a pair reach the same entry: $18
    // gives 4 / 2 = 2 and $19 gives 5 / 2 = 2, "has a decisive advantage".
    meaning += sidedMeanings[(*nag - generalMeanings.size()) / 2];
    // Like $2, and unlike its twin, this one ends in a blank.
    return *nag == 21 ? meaning + ' ' : meaning;
}

} // namespace tarvelo
