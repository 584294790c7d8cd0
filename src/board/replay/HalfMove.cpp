/*
 * Turns one SAN into changes of the grid and the game state. playHalfMove has readSan sort the
 * text into a form, and std::visit picks the HalfMove overload for it. An overload that moves
 * something calls begin for the clock and the en-passant square, then edits the grid through put,
 * leave and carry, so castling rights follow each change of a square.
 */
#include "board/replay/HalfMove.h"

#include "board/replay/San.h"
#include "board/replay/SourceSearch.h"

namespace tarvelo {
namespace {

// Most forms that give the whole source square move whatever stands on it. Every other form puts
// the piece that it names on the destination.
bool carriesSource(const PieceSan& san) {
    if (!san.fromRow || !san.fromCol)
        return false;
    // Nb1d2 carries what stands on b1, while Rb1d1 sets down a rook; a queen is carried in Qa1xb2
    // but set down in Qa1b2.
    return san.kind == Kind::Queen ? san.captures : san.kind != Kind::Rook;
}

class HalfMove {
public:
    HalfMove(Grid& grid, GameState& state, Color mover)
        : grid_(grid), state_(state), mover_(mover) {}

    std::optional<Move> operator()(NoSan) { return std::nullopt; }

    std::optional<Move> operator()(GarbledSan san) {
        if (san.kind == Kind::Pawn)
            state_.fm_counter = 0;
        else
            state_.en_square.reset();
        return std::nullopt;
    }

    std::optional<Move> operator()(const PawnSan& san) {
        const auto from = findSource(grid_, san);
        if (!from)
            return (*this)(GarbledSan{Kind::Pawn});

        // For exd6 en passant this is d5, where the captured pawn stands; for the push e4 it is
        // e3, which a double step jumps over.
        const Square behind = san.to + back;
        // Has to come before begin, which clears the en-passant square that the test reads.
        if (takesEnPassant(san))
            put(behind, {});
        begin(true);
        if (from->row != behind.row)
            state_.en_square = inFrameOf(mover_, behind);
        put(san.to, san.promotion == Kind::None ? grid_[*from] : Piece{mover_, san.promotion});
        return leave(from, san.to);
    }

    std::optional<Move> operator()(const PieceSan& san) {
        begin(san.captures);
        // With both coordinates given, findSource returns them without a search, so there is a
        // value to dereference.
        if (carriesSource(san))
            return carry({*findSource(grid_, mover_, san), san.to});
        // The piece lands even if no source is found; then no square is emptied and no move
        // returned.
        put(san.to, {mover_, san.kind});
        return leave(findSource(grid_, mover_, san), san.to);
    }

    std::optional<Move> operator()(KingSan san) {
        begin(san.captures);
        state_.castling.kingMoves(mover_);
        put(san.to, {mover_, Kind::King});
        return leave(findSource(grid_, mover_, san), san.to);
    }

    std::optional<Move> operator()(CastlingSan san) {
        begin(false);
        state_.castling.kingMoves(mover_);
        const auto [king, rook] = castlingOf(mover_, san.wing);
        carry(inFrameOf(mover_, rook));
        return carry(inFrameOf(mover_, king));
    }

private:
    [[nodiscard]] bool takesEnPassant(const PawnSan& san) const {
        const bool plainCapture = san.captureFrom && san.promotion == Kind::None;
        return san.saysEnPassant || (plainCapture && state_.en_square == inFrameOf(mover_, san.to));
    }

    void begin(bool resetsClock) {
        state_.en_square.reset();
        state_.fm_counter = resetsClock ? 0 : state_.fm_counter + 1;
    }

    void put(Square square, Piece piece) {
        // The old occupant is read before it is overwritten, whether it moves off or is captured.
        state_.castling.pieceLeaves(grid_[square], inFrameOf(mover_, square));
        grid_[square] = piece;
    }

    std::optional<Move> leave(std::optional<Square> from, Square to) {
        if (!from)
            return std::nullopt;
        put(*from, {});
        return Move{*from, to};
    }

    std::optional<Move> carry(Move move) {
        put(move.to, grid_[move.from]);
        return leave(move.from, move.to);
    }

    Grid& grid_;
    // Its squares keep one frame for both sides, so a square of grid_ goes through inFrameOf
    // before it is stored or compared here.
    GameState& state_;
    Color mover_;
};

} // namespace

std::optional<Move> playHalfMove(Grid& test_board, GameState& state, Color mover,
                                 std::string_view san) {
    return std::visit(HalfMove(test_board, state, mover), readSan(san, mover));
}

} // namespace tarvelo
