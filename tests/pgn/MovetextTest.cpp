/*
 * Checks how movetext becomes rows of two cells, with annotations and variations attached to the
 * move before them. written flattens the rows into one line, so a table of short texts can show
 * both which cell a move landed in and what was attached to it. The last tests cover a game that
 * Black begins and the lookup of meanings for signs and numeric codes.
 */
#include "pgn/Meanings.h"
#include "pgn/MovetextParser.h"
#include "pgn/PgnFile.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Rows end in "|", and a cell's annotation follows it in angle brackets.
std::string written(const std::vector<MoveRow>& rows) {
    std::string text;
    for (const MoveRow& row : rows) {
        for (std::size_t side : {0, 1}) {
            text += row.move[side];
            if (!row.annotation[side].empty())
                text += '<' + row.annotation[side] + '>';
            text += side == 0 ? ' ' : '|';
        }
    }
    return text;
}

void expectRows(std::initializer_list<std::pair<const char*, const char*>> cases) {
    // The false argument lets White begin, so the first move goes into the left cell.
    for (const auto& [movetext, rows] : cases)
        EXPECT_EQ(written(parseMovetext(movetext, false)), rows) << movetext;
}

// Move numbers do not choose the cell. After 12... the black move still lands on the left, because
// cells are simply filled in order.
TEST(Movetext, FillsTheCellsInTurn) {
    expectRows({{"", ""},
                {"1.e4 e5 2.Nf3 Nc6 3.Bb5 1-0", "e4 e5|Nf3 Nc6|Bb5 1-0|"},
                {"12...Nf6 13. Bg5 Be7 1/2-1/2", "Nf6 Bg5|Be7 1/2-1/2|"},
                {"1. e8=Q+ 1. ... exd1N# 0-1", "e8=Q+ exd1N#|0-1 |"},
                {"1. O-O-O 0-0+ 2.0-0-0", "O-O-O O-O+|O-O-O |"}});
}

// A result takes a cell of its own and whatever follows is dropped, including the late comment.
// Lookalikes such as 2-0 and 1-00 are skipped, and reading goes on.
TEST(Movetext, OnlyAResultEndsTheGame) {
    expectRows({{"1. e4 ½-½", "e4 1/2-1/2|"},
                {"1. e4 * 1. d4 {late} 1-0", "e4 *|"},
                {"1. e2-e4 +- Ng8-f6 -/+ 2. d4 2-0 1-00 ***", "e2-e4 Ng8-f6|d4 |"}});
}

// Signs glued to a move are separated without costing the move its cell. In e8=Q= the first sign
// belongs to the promotion and the second means even. The ending e.p. is removed, while en stays
// part of the move.
TEST(Movetext, NoMoveLosesItsSlot) {
    expectRows({{"1. -- Z0 2.-- e5", "-- Z0|-- e5|"},
                {"1. gxf6ep exd3e.p. 2. axb6 e.p.+ hxg3en", "gxf6 exd3|axb6 hxg3en|"},
                {"1000.e4 1000...e5", "e4 e5|"},
                {"1.\u00A0e4 1…e5", "e4 e5|"},
                {"1.Sf3 d5", "Sf3 d5|"},
                {"1.e4 e5 2.♘f3 d6 3.Крe2+ 3...Ф:h4⨀", "e4 e5|♘f3 d6|Крe2+ Ф:h4|"},
                {"1. Nf3⨀ d5∆ 2. c4™ e5, 3. O-O; e8=Q+† 4.d4. c5", "Nf3 d5|c4 e5|O-O e8=Q+|d4 c5|"},
                {"1. e4,e5⨀□ 2. Nf3™1-0", "e4 e5<'forced move' >|Nf3 1-0|"},
                {"1. exd6e.p.# exd3ep+ 2.axb6ep+ hxg3e.p.+-", "exd6# exd3+|axb6+ hxg3|"},
                {"1. e2–e4 Réti, d5×e4 2.0–0+ O–O–O", "e2–e4 d5×e4|O-O+ O–O–O|"},
                {"1.Nf3→ 0-0-+ 2. e4 Nc6*", "Nf3 O-O|e4 Nc6|* |"},
                {"1. e4=1/2-1/2", "e4<'even' > 1/2-1/2|"},
                {"1. e4+- Qh4+-+ 2. Nf3+/- Qh5++", "e4 Qh4|Nf3 Qh5+|"},
                {"1. e4$1 e5$10$0", "e4<'good move' > e5<'even' 'null annotation' >|"},
                {"1.Nf3□ e8=Q=", "Nf3<'forced move' > e8=Q<'even' >|"},
                {"1.e4!e5{a}2.d4(2.c4)d5", "e4<'good move' > e5<a >|d4 d5|"}});
}

// Remarks before the first move have nothing to attach to and are dropped. A comment ends at the
// first closing brace, whatever braces open inside it, and without one it runs to the end, taking
// the result along. Three exclamation marks are read as two and one.
TEST(Movetext, AnnotatesTheMovePlacedLast) {
    expectRows({{"1. e4! e5?? 2. Nf3 $1 {Develops\na piece} Nc6!?",
                 "e4<'good move' > e5<'blunder' >|Nf3<'good move' Develops a piece > "
                 "Nc6<'interesting move' >|"},
                {"1. e4!!! $140 ±∞ e5 $146", "e4<'brilliant move' 'good move' > e5|"},
                {"1. e4 {Why? Because... it's (very) good!} {http://example.com/?a}",
                 "e4<Why? Because... it's (very) good! http://example.com/?a > |"},
                {"1. e4 {Best (by test)! {1...e5?!} 1-0", "e4<Best (by test)! 1...e5?! > 1-0|"},
                {"1. {early} $1 (1. d4) e4 {open 1-0", "e4<open 1-0 > |"}});
}

// Both variations go to the e5 cell, one after the other, with a space after each token. The
// bracket inside the comment does not close the variation, and the main line carries on with f4.
TEST(Movetext, StoresVariationsWhole) {
    const auto rows =
        parseMovetext("1. e4 e5 (1... c5 {a) 1-0 :(} (1... e6)) (1... d5!) 2. f4", false);
    EXPECT_EQ(written(rows), "e4 e5|f4 |");
    EXPECT_EQ(rows[0].variation[1], "( 1. .. c5 { a ) 1-0 : ( } ( 1. .. e6 ) ) ( 1. .. d5 ! ) ");
}

// With Black to move in the FEN, the first row keeps its White cell empty.
TEST(Movetext, BlackBeginsWhenTheFenSaysSo) {
    const PgnFile file(R"([FEN "4k3/8/8/8/8/8/8/4K3 b - - 0 9"] 9... Kd8 {x} 10. Kd1 *)");
    EXPECT_EQ(written(file.moves(0)), " Kd8<x >|Kd1 *|");
}

// Keys are compared as a whole, so a leading zero or a trailing space finds nothing. The space at
// the end of some meanings is part of the stored text.
TEST(Meanings, MatchTheirKeyExactly) {
    const std::pair<const char*, const char*> cases[]{
        {"$0", "null annotation"},
        {"?", "poor move "},
        {"???", "blunder"},
        {"⩱", "Black has a slight advantage"},
        {"$20", "White has a crushing advantage"},
        {"$21", "Black has a crushing advantage "},
        {"$139", "Black has severe time control pressure"}};
    for (const auto& [key, meaning] : cases)
        EXPECT_EQ(getMeaning(key), meaning);
    for (const char* key : {"", "$", "$01", "$1 ", "$140", "$99999999999999999999", "+-", "!!?"})
        EXPECT_EQ(getMeaning(key), "") << key;
}

} // namespace
} // namespace tarvelo
