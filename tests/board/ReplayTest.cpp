/*
 * Checks how written moves are replayed from a loaded position into from-to strings and FEN
 * snapshots. Most tests run a table of cases through play, which loads a position, replays one
 * half-move and returns both records. The tables fix which piece a move text selects: a full
 * search when only the target is given, an ordered search when a rank or file is named, and no
 * search when the origin is written out.
 */
#include "BoardFixture.h"

namespace tarvelo {
namespace {

using Pair = std::array<std::string, 2>;

// An empty fromTo has to come with after, because moved would otherwise try to read squares from
// it. Promotion, castling and en passant need after as well, since they change more than one
// piece's place.
struct Case {
    const char* before; // pieces
    const char* san;
    const char* fromTo;
    const char* after = nullptr; // pieces, where the from-to string does not say it all
};

class ReplayTest : public BoardFixture {
protected:
    // The from-to string and the snapshot of one half-move.
    Pair play(const std::string& fen, Color mover, std::string_view san) {
        board.setGame(fen);
        // Black's move goes into the second cell behind an empty White cell, so the result is read
        // from the same row for either colour.
        board.getAllMoves(mover == Color::White ? rowsOf({san}) : rowsOf({"", san}));
        return {board.replay().moves_states[0][index(mover)],
                board.replay().game_states[0][index(mover)]};
    }

    void expectCases(Color mover, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.before) + ": " + c.san);
            const auto [played, fen] = play(placement(c.before), mover, c.san);
            EXPECT_EQ(played, c.fromTo);
            // The snapshot is cut at its first space to compare the placement alone. An after of
            // "" is not null and stands for an empty board.
            EXPECT_EQ(fen.substr(0, fen.find(' ')), c.after ? placement(c.after) : moved(c));
        }
    }

    static std::string moved(const Case& c) {
        Grid grid = readFen(placement(c.before)).pos_array;
        const auto [from, to] = fromTo(c.fromTo);
        // The exchange empties the origin and overwrites the target, so a plain capture needs no
        // after.
        grid[to] = std::exchange(grid[from], {});
        return FenWriter().getState(grid);
    }

    // The fields behind the placement.
    std::string stateAfter(const std::string& fen, Color mover, std::string_view san) {
        const std::string snapshot = play(fen, mover, san)[1];
        return snapshot.substr(snapshot.find(' ') + 1);
    }
};

// A result fills a cell like a move: 1-0 leaves an empty from-to string, but its snapshot still
// passes the turn and raises the move number from 2 to 3, while the clock stays at 1.
TEST_F(ReplayTest, RecordsEveryCellAndLeavesTheLoadedPosition) {
    board.getAllMoves(rowsOf({"e4", "e5", "Nf3+", "1-0"}));
    EXPECT_EQ(board.replay().moves_states, (std::vector<Pair>{{"e2e4", "e7e5"}, {"g1f3", ""}}));
    EXPECT_EQ(
        board.replay().game_states,
        (std::vector<Pair>{{"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
                            "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2"},
                           {"rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2",
                            "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 1 3"}}));
    // Replaying fills the records and does not advance the position on the board.
    EXPECT_EQ(FenWriter().write(board.position().pos_array, board.position().state), startFen);

    board.getAllMoves({});
    EXPECT_TRUE(board.replay().game_states.empty());
}

TEST_F(ReplayTest, StartsFromTheLoadedStateAlsoWithBlackToMove) {
    const std::string fen = "4k2r/8/8/8/3pP3/8/8/4K3 b k e3 5 20";
    EXPECT_EQ(play(fen, Color::Black, "dxe3"), (Pair{"d4e3", "4k2r/8/8/8/8/4p3/8/4K3 w k - 0 21"}));
    // The empty White cell is recorded as the loaded position itself, with turn, clock and move
    // number untouched.
    EXPECT_EQ(board.replay().game_states[0][0], fen);
    EXPECT_EQ(stateAfter(fen, Color::Black, "Kd8"), "w - - 6 21");
}

// Feeds the same game once as a whole and once half-move by half-move; both ways must give equal
// records.
TEST_F(ReplayTest, AppendingGivesWhatAFullReplayGives) {
    const std::vector<std::string_view> game{"e4", "d5", "exd5", "Qxd5", "Ke2", "Qe4#"};
    ChessBoardx whole;
    whole.setGame();
    whole.getAllMoves(rowsOf(game));

    std::vector<std::string_view> soFar;
    for (std::size_t ply = 0; ply < game.size(); ++ply) {
        soFar.push_back(game[ply]);
        board.getAllMoves(rowsOf(soFar), true, colors[ply % 2]);
        // makeMove counts the sides from 1, so ply 3 is row 1, side 2.
        board.makeMove(ply / 2, static_cast<int>(ply % 2) + 1);
    }
    EXPECT_EQ(board.replay().game_states, whole.replay().game_states);
    EXPECT_EQ(board.replay().moves_states, whole.replay().moves_states);
}

// The loaded rights, target and clock are chosen so that each kind of change shows. Rxa8 takes
// away both Q and q, because a rook leaves a1 and another is captured on a8. The letter x resets
// the clock even when the target is empty, as in Kxd1. Incomplete texts still act in part: g
// resets the clock but keeps d6, while Bc drops d6 but keeps the clock. Castling written with
// zeros changes nothing but the turn, just like a null move.
TEST_F(ReplayTest, KeepsRightsTargetAndClock) {
    const std::string fen = "r3k2r/8/8/8/8/8/1B4P1/R3K2R w KQkq d6 7 9";
    const std::pair<const char*, const char*> white[]{
        {"Kd1", "b kq - 8 9"},    {"O-O", "b kq - 8 9"},      {"O-O-O+", "b kq - 8 9"},
        {"Rb1", "b Kkq - 8 9"},   {"Rh2", "b Qkq - 8 9"},     {"Bxh8", "b KQq - 0 9"},
        {"Rxa8", "b Kk - 0 9"},   {"g4", "b KQkq g3 0 9"},    {"g", "b KQkq d6 0 9"},
        {"Bc", "b KQkq - 7 9"},   {"Bb2xc3", "b KQkq - 0 9"}, {"--", "b KQkq d6 7 9"},
        {"0-0", "b KQkq d6 7 9"}, {"Kxd1", "b kq - 0 9"}};
    for (const auto& [san, state] : white)
        EXPECT_EQ(stateAfter(fen, Color::White, san), state) << san;
    EXPECT_EQ(stateAfter(fen, Color::Black, "Rxh1"), "w Qq - 0 10");
    EXPECT_EQ(stateAfter(fen, Color::Black, "O-O-O"), "w KQ - 8 10");
}

// A pawn text that cannot be played leaves the board as it was. The pawn passed on d5 disappears
// for exd6en but stays for plain exd6, since these positions carry no en passant target that would
// mark the capture.
TEST_F(ReplayTest, Pawns) {
    expectCases(Color::White, {{"Pe2", "e3", "e2e3"},
                               {"Pe2 Pe3", "e4", "e3e4"},
                               {"Pe4 pd5", "exd5", "e4d5"},
                               {"Pe4 pd5", "ed5", "e4d5"},
                               {"Pe4 pd5", "e×d5", "e4d5"},
                               {"Pe5 pd5", "exd6", "e5d6"},
                               {"Pe5 pd5", "exd6en", "e5d6", "Pd6"},
                               {"Pe7", "e8Q#", "e7e8", "Qe8"},
                               {"Pe7", "e8=N", "e7e8", "Ne8"},
                               {"Pe7 rd8", "exd8=Q+", "e7d8", "Qd8"},
                               {"Pe7 rd8", "exd8R", "e7d8", "Rd8"},
                               {"Pe7 rd8", "ed8=B", "e7d8", "Bd8"},
                               {"Pe6", "e9", "e6e7"},
                               {"Pe7", "e8=X", "", "Pe7"},
                               {"Pe2", "e2-e4", "", "Pe2"},
                               {"Pe2", "e1", "", "Pe2"},
                               {"Pe2", "e2", "", "Pe2"},
                               {"Pe2", "exd1", "", "Pe2"},
                               {"Pe7 rd8", "exd8=QQ", "", "Pe7 rd8"}});
    expectCases(Color::Black, {{"pd2", "d1=N", "d2d1", "nd1"}, {"pd7", "d8", "", "pd7"}});
}

// Castling is recorded by the king's step alone, and after shows that the rook moved too. When no
// king can reach the target, as with Kg5, the from-to string stays empty, yet a king is set on the
// target and the old one remains.
TEST_F(ReplayTest, KingsAndCastling) {
    expectCases(Color::White, {{"Ke1 pf2", "Kxf2", "e1f2"},
                               {"Ke1", "Kg5", "", "Ke1 Kg5"},
                               {"Ke1", "K", "", "Ke1 Kb7"},
                               {"Ke1 Ra1 Rh1", "O-O#", "e1g1", "Kg1 Ra1 Rf1"},
                               {"Ke1 Ra1 Rh1", "O-O-O", "e1c1", "Kc1 Rd1 Rh1"}});
    expectCases(Color::Black, {{"ke8 ra8 rh8", "O–O", "e8g8", "kg8 ra8 rf8"},
                               {"ke8 ra8 rh8", "O-O-O", "e8c8", "kc8 rd8 rh8"}});
}

// Distance decides first, but a pinned piece is passed over: Rd5 takes the rook on d8, three steps
// away, because the one on d3, two steps away, shields its king from h3. A pinned piece may still
// move along the pin, as Qxe8 does.
TEST_F(ReplayTest, AFullSearchTakesOnePieceTheNearestThatIsNotPinned) {
    expectCases(Color::White, {{"Ng1 Nd2", "Nf3", "g1f3"},
                               {"Ke1 Ne2 Nb5 re8", "Nc3", "b5c3"},
                               {"Bc3 Bg1", "Bd4", "c3d4"},
                               {"Bb2 Bf6", "Bd4", "f6d4"},
                               {"Ke1 Be2 Bb5 re8", "Bd3", "b5d3"},
                               {"Rd2 Rf4 Rd6 Rb4", "Rd4", "d2d4"},
                               {"Rd1 Rf4", "Rd4", "f4d4"},
                               {"Ka3 Rd3 Rd8 rh3", "Rd5", "d8d5"},
                               {"Qb1 Qd5", "Qd3", "d5d3"},
                               {"Ke1 Qe2 re8", "Qxe8", "e2e8"},
                               {"Rd1 Pd2", "Rd4", "", "Rd1 Pd2 Rd4"}});
    // Here the rooks are equally far from d4. White took the one on d2 and Black takes the one on
    // d6, so the tie is settled from the mover's side.
    expectCases(Color::Black, {{"rd2 rf4 rd6 rb4", "Rd4", "d6d4"}, {"qb6 qf6", "Qd6", "b6d6"}});
}

// When several pieces on the named line could make the move, these cases fix which one is met
// first, for example b1 for N1d2 but g2 for R2d2, though both rooks are three steps away. R1d2
// with no rook on the board is still recorded as coming from d1, the named rank on the target's
// file.
TEST_F(ReplayTest, ANamedRankOrFileIsSearchedInOrder) {
    expectCases(Color::White, {{"Nb1 Nf1", "N1d2", "b1d2"},
                               {"Nb1 Nb3", "Nbd2", "b3d2"},
                               {"Bb3 Bf3", "B3d5", "b3d5"},
                               {"Bb7 Bf7", "B7d5", "f7d5"},
                               {"Bb3 Bb7", "Bbd5", "b3d5"},
                               {"Ra2 Rg2", "R2d2", "g2d2"},
                               {"Rd1 Rd7", "Rdd4", "d7d4"},
                               {"Ra1 Rh1", "Rhd1", "h1d1"},
                               {"Qb1 Qd1 Qf1", "Q1d3", "d1d3"},
                               {"Ka1", "R1d2", "d1d2", "Ka1 Rd2"},
                               {"Nb1", "Ncd2", "", "Nb1 Nd2"}});
    expectCases(Color::Black, {{"bb6 bb2", "Bbd4", "b2d4"}, {"qb8 qf8", "Q8d6", "f8d6"}});
}

// Q1d3 would take d1 before b1, but the pawn on d2 blocks it, so b1 moves. With the queen on d1
// alone the same text moves her through the pawn: the first piece on the line serves when no legal
// mover is found.
TEST_F(ReplayTest, OnANamedLineALegalMoverIsPreferredButNotRequired) {
    expectCases(Color::White, {{"Qb1 Qd1 Pd2", "Q1d3", "b1d3"},
                               {"Bb3 Bf3 Pc4", "B3d5", "f3d5"},
                               {"Ka1 Nb1 Nf1 rc1", "N1d2", "f1d2"},
                               {"Kg1 Ra2 Rg2 rg8", "R2d2", "a2d2"},
                               {"Qd1 Pd2", "Q1d3", "d1d3"},
                               {"Ke1 Qe2 re8", "Q2d3", "e2d3"}});
}

// The written origin is used without asking what stands there or whether the move is possible.
// Ra1d1 turns the knight on a1 into a rook, while Bb3d5 and Qa1xd1 move the piece they find
// unchanged. A move onto its own square empties that square.
TEST_F(ReplayTest, AGivenSquareIsTrusted) {
    expectCases(Color::White, {{"Nb1 Nf1", "Nf1d2", "f1d2"},
                               {"Pb3", "Bb3d5", "b3d5"},
                               {"Na1", "Ra1d1", "a1d1", "Rd1"},
                               {"Ra1", "Qa1d1", "a1d1", "Qd1"},
                               {"Ra1", "Qa1xd1", "a1d1"},
                               {"Qd1", "Qd1d1", "d1d1", ""}});
}

} // namespace
} // namespace tarvelo
