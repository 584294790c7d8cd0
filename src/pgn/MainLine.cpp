/*
 * Walks the half-moves of a game stored as rows of two cells, leaving out empty cells and the
 * result. A step either way only computes the neighbouring cell; one shared check then makes it a
 * ply or none.
 */
#include "pgn/MainLine.h"

#include "pgn/Tokens.h"

namespace tarvelo {

std::optional<Ply> MainLine::first() const {
    return holdsMove({0, 0}) ? Ply{0, 0} : ifMove({0, 1});
}

std::optional<Ply> MainLine::last() const {
    if (rows_.empty())
        return std::nullopt;
    const std::size_t row = rows_.size() - 1;
    for (Ply ply : {Ply{row, 1}, Ply{row, 0}})
        if (holdsMove(ply))
            return ply;
    // The last row may hold nothing but the result, in its first cell. The last move is then
    // Black's in the row above.
    return before({row, 0});
}

std::optional<Ply> MainLine::after(Ply ply) const {
    return ifMove(ply.side == 0 ? Ply{ply.row, 1} : Ply{ply.row + 1, 0});
}

std::optional<Ply> MainLine::before(Ply ply) const {
    if (ply.side == 1)
        return ifMove({ply.row, 0});
    return ply.row > 0 ? ifMove({ply.row - 1, 1}) : std::nullopt;
}

bool MainLine::holdsMove(Ply ply) const {
    return !cell(ply).empty() && !holdsResult(ply);
}

bool MainLine::holdsResult(Ply ply) const {
    return isResult(cell(ply));
}

std::string_view MainLine::result() const {
    if (!rows_.empty())
        for (std::string_view text : rows_.back().move)
            if (isResult(text))
                return text;
    return {};
}

// A row past the end reads as empty, which is how after() comes to none behind the last cell.
std::string_view MainLine::cell(Ply ply) const {
    return ply.row < rows_.size() && ply.side < 2 ? rows_[ply.row].move[ply.side]
                                                  : std::string_view{};
}

std::optional<Ply> MainLine::ifMove(Ply ply) const {
    return holdsMove(ply) ? std::optional(ply) : std::nullopt;
}

} // namespace tarvelo
