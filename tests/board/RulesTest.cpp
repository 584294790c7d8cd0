/*
 * Plays move entry and replay against each other. perft lets validateMove find and name the legal
 * moves, has the replay play each name, and goes on from the resulting snapshot, so an error in
 * either side changes a count or a from-to string. The remaining tests look at single rules:
 * naming and refusal, castling rights, en passant, and what is reported at the end of a game.
 */
#include "BoardFixture.h"
#include "board/entry/Legality.h"
#include "board/entry/Naming.h"

namespace tarvelo {
namespace {

std::vector<std::string> withPromotions(const Position& position, Move move, std::string name) {
    // Rows 0 and 7 are the ones divisible by 7, so one test covers the last rank of both colours.
    // validateMove gives the name without a promotion piece, so one pawn move becomes four.
    if (position.pos_array[move.from].kind == Kind::Pawn && move.to.row % 7 == 0)
        return {name + "=Q", name + "=R", name + "=B", name + "=N"};
    return {std::move(name)};
}

Position replayed(const Position& position, const std::string& name, Move expected) {
    const Color mover = position.state.whose_turn;
    Replay replay;
    // The name fills both cells so that it stands in the mover's cell whichever colour is to move.
    replay.append(position, rowsOf({name, name}), mover);
    EXPECT_EQ(replay.moves_states[0][index(mover)], expected.name()) << name;
    return readFen(replay.game_states[0][index(mover)]);
}

// Move entry finds and names the moves; the replay plays them.
int perft(const Position& position, int depth) {
    if (depth == 0)
        return 1;
    int nodes = 0;
    for (Square from : sq_array) {
        if (position.pos_array[from].empty())
            continue;
        for (Square to : sq_array) {
            // validateMove changes the position it is given, so each pair of squares is tried on a
            // fresh copy.
            Position trial = position;
            if (const auto name = validateMove(trial, position.state.whose_turn, {from, to}))
                for (const std::string& san : withPromotions(position, {from, to}, *name))
                    nodes += perft(replayed(position, san, {from, to}), depth - 1);
        }
    }
    return nodes;
}

TEST(Rules, GiveThePublishedPerftFigures) {
    const std::pair<std::string_view, std::vector<int>> cases[]{
        {startFen, {20, 400, 8'902, 197'281}},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2'039, 97'862}},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2'812, 43'238}},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", {6, 264, 9'467}},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1'486, 62'379}}};
    for (const auto& [fen, figures] : cases)
        for (int depth = 1; int figure : figures)
            EXPECT_EQ(perft(readFen(fen), depth++), figure) << fen;
}

// A file letter is added first, then a rank, then both: the queen on a1 shares its file with a5
// and its rank with e1, so it needs Qa1e5. A pinned rival still counts, hence Nbc3. Queenside
// castling is allowed with b1 under attack, as the king does not cross that square.
TEST(Rules, NameOrRefuseAMove) {
    const std::array<const char*, 4> cases[]{
        {"Ke1 nd2", "w", "e1d2", "Kxd2"},        {"Pe7 rd8 ka8", "w", "e7d8", "exd8"},
        {"Pe5 pd5", "w - d6", "e5d6", "exd6en"}, {"Pe5 pd5", "w", "e5d6", "refused"},
        {"Pd5", "w - d6", "d5d6", "d6"},         {"Nb1 Nf1", "w", "b1d2", "Nbd2"},
        {"Ra1 Ra5", "w", "a1a3", "R1a3"},        {"Qa1 Qa5 Qe1", "w", "a1e5", "Qa1e5"},
        {"Qf2 Qe5 Qf6", "w", "f2d4", "Q2d4"},    {"Ke1 Ne2 Nb5 re8", "w", "b5c3", "Nbc3"},
        {"Ke1 Ra1 rb8", "w Q", "e1c1", "O-O-O"}, {"Ke1 Rh1", "w Q", "e1g1", "refused"},
        {"Ke1 Nh1", "w K", "e1g1", "refused"},   {"Ke4 Rh4 Rh1", "w K", "e4g4", "refused"},
        {"Pe2", "b", "e2e4", "refused"},         {"pe7", "w", "e7e5", "refused"}};
    for (const auto& [pieces, state, move, name] : cases) {
        Position position = readFen(placement(pieces) + ' ' + state);
        EXPECT_EQ(validateMove(position, Color::White, fromTo(move)).value_or("refused"), name)
            << pieces << ": " << move;
    }
}

TEST(Rules, AnAcceptedMoveGivesUpCastlingRights) {
    // h1h8 costs both sides a right, since it captures the rook on h8. The refused e1e3 leaves the
    // rights complete.
    const std::pair<const char*, const char*> cases[]{
        {"e1g1", "kq"}, {"e1e2", "kq"}, {"a1b1", "Kkq"}, {"h1h8", "Qq"}, {"e1e3", "KQkq"}};
    for (const auto& [move, rights] : cases) {
        Position position = readFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq");
        validateMove(position, Color::White, fromTo(move));
        EXPECT_EQ(getKQkq(position.state.castling), rights) << move;
    }
}

TEST(Rules, OnlyADiagonalStepTakesEnPassant) {
    // Both moves open the fifth rank between h5 and a5. The capture takes both pawns off it, while
    // the straight step vacates d5 even though it lands on the target square.
    EXPECT_TRUE(underCheckAt(readFen(placement("Ka5 Pe5 pd5 rh5") + " w - d6"), fromTo("e5d6")));
    EXPECT_TRUE(underCheckAt(readFen(placement("Ka5 Pd5 rh5") + " w - d6"), fromTo("d5d6")));
}

using GameEndTest = BoardFixture;

TEST_F(GameEndTest, TellsTheHostWhatItFinds) {
    // Mate and stalemate are settled before the host is asked about repetition, and mate also goes
    // before a clock of 100. A repetition or a full clock ends the game without a word about
    // check. In the last two cases exd6 is White's sole move, so the en passant target alone
    // decides between playing on and stalemate.
    const std::tuple<const char*, const char*, bool, const char*> cases[]{
        {"Ke1 ke8", "w - - 99", false, "repeated? "},
        {"Ke1 ke8", "w - - 100", false, "repeated? 1/2-1/2 "},
        {"Ke1 re8", "w", false, "repeated? check "},
        {"Ke1 re8", "w", true, "repeated? 1/2-1/2 "},
        {"Kh1 qg2 kg3", "w - - 100", false, "check 0-1 "},
        {"kh8 Qg7 Kg6", "b", false, "check 1-0 "},
        {"ka8 Qb6 Ke1", "b", false, "1/2-1/2 "},
        {"Ka1 Pe5 kc2 bb3 pd5 pe6", "w - d6", false, "repeated? "},
        {"Ka1 Pe5 kc2 bb3 pd5 pe6", "w", false, "1/2-1/2 "}};
    for (const auto& [pieces, state, isRepetition, expected] : cases) {
        board.setGame(placement(pieces) + ' ' + state);
        board.user_color = board.position().state.whose_turn;
        repeated = isRepetition;
        board.foundResult();
        EXPECT_EQ(std::exchange(calls, ""), expected) << pieces << ' ' << state;
    }
}

} // namespace
} // namespace tarvelo
