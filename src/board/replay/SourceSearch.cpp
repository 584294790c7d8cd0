#include "board/replay/SourceSearch.h"

#include "board/position/Attacks.h"
#include "board/position/SquareSet.h"

#include <algorithm>
#include <cstdlib>

namespace tarvelo {
namespace {

constexpr std::array<Offset, 8> kingStepOrder{
    {forward, {-1, -1}, {-1, 1}, back, {1, -1}, {1, 1}, left, right}};
constexpr std::array<Offset, 8> kingCaptureOrder{
    {forward, {-1, -1}, {-1, 1}, left, right, {1, -1}, back, {1, 1}}};

// The mover's pieces of one kind that may have gone to a square, the likeliest first.
class Candidates {
public:
    Candidates(const Grid& grid, Piece piece, Square to) : grid_(grid), piece_(piece), to_(to) {}

    void add(Offset offset) {
        if (grid_.holds(to_ + offset, piece_.color, piece_.kind))
            squares_[size_++] = to_ + offset;
    }

    // The first piece on each line: the nearest first, at equal distance in the order of the lines.
    void addAlong(std::span<const Offset> lines) {
        for (Offset line : lines)
            add(endOfLine(grid_, to_, line) - to_);
        for (auto* next = begin(); next != end(); ++next) {
            auto* nearest = std::ranges::min_element(
                next, end(), {}, [this](Square square) { return distanceTo(square); });
            std::rotate(next, nearest, nearest + 1);
        }
    }

    [[nodiscard]] std::optional<Square> first() const {
        return size_ > 0 ? std::optional(squares_[0]) : std::nullopt;
    }

    [[nodiscard]] std::optional<Square> firstLegal() const {
        for (Square from : std::span(squares_).first(size_))
            if (isLegal({from, to_}))
                return from;
        return std::nullopt;
    }

private:
    Square* begin() { return squares_.data(); }
    Square* end() { return squares_.data() + size_; }

    [[nodiscard]] int distanceTo(Square square) const {
        return std::max(std::abs(square.row - to_.row), std::abs(square.col - to_.col));
    }

    [[nodiscard]] bool isLegal(Move move) const {
        return reaches(grid_, piece_.kind, move) && validateMoves(grid_, move);
    }

    const Grid& grid_;
    Piece piece_;
    Square to_;
    std::array<Square, 8> squares_;
    std::size_t size_ = 0;
};

// The rank or file that a SAN names for its source, as seen from the destination.
struct NamedLine {
    Offset nearest;               // the way to its nearest square; none for the destination's own
    std::array<Offset, 2> course; // the two directions in which it runs
    bool isRank;

    [[nodiscard]] bool contains(Offset offset) const {
        return isRank ? offset.rows == nearest.rows : offset.cols == nearest.cols;
    }

    // Where the destination's diagonals cross it, the one parallel to a1-h8 first.
    [[nodiscard]] std::array<Offset, 2> crossings() const {
        const auto [rows, cols] = nearest;
        return {{{rows - cols, cols - rows}, {rows + cols, cols + rows}}};
    }
};

NamedLine namedLineOf(const PieceSan& san) {
    const Square nearest{san.fromRow.value_or(san.to.row), san.fromCol.value_or(san.to.col)};
    if (san.fromRow)
        return {nearest - san.to, {right, left}, true};
    return {nearest - san.to, {forward, back}, false};
}

void addKnights(Candidates& candidates, const NamedLine& line) {
    // Along a rank the left knight comes first, along a file the one in front.
    auto jumps = knightJumps;
    if (!line.isRank)
        std::ranges::reverse(jumps);
    for (Offset jump : jumps)
        if (line.contains(jump))
            candidates.add(jump);
}

void addSliders(Candidates& candidates, Kind kind, const NamedLine& line) {
    if (kind != Kind::Bishop && line.nearest == Offset{}) {
        candidates.addAlong(line.course);
        return;
    }
    if (kind == Kind::Queen)
        candidates.add(line.nearest);
    for (Offset crossing : line.crossings())
        candidates.add(crossing);
}

// A pinned twin cannot have made the move, so SAN does not name it.
std::optional<Square> searchEverywhere(const Grid& grid, Color mover, const PieceSan& san) {
    Candidates candidates(grid, {mover, san.kind}, san.to);
    SquareSet inRange = squaresOf(grid, mover, san.kind) & reachOf(san.kind, san.to);
    if (inRange.holdsOne()) // as it nearly always does, and then no order is needed
        candidates.add(inRange.pop() - san.to);
    else if (san.kind == Kind::Knight)
        for (Offset jump : knightJumps)
            candidates.add(jump);
    else
        candidates.addAlong(linesOf(san.kind));
    return candidates.firstLegal();
}

// A SAN that names a rank or file is believed even when the move is illegal.
std::optional<Square> searchLine(const Grid& grid, Color mover, const PieceSan& san) {
    const NamedLine line = namedLineOf(san);
    if (san.kind == Kind::Rook && line.nearest != Offset{})
        return san.to + line.nearest;

    Candidates candidates(grid, {mover, san.kind}, san.to);
    if (san.kind == Kind::Knight)
        addKnights(candidates, line);
    else
        addSliders(candidates, san.kind, line);
    const auto legal = candidates.firstLegal();
    return legal ? legal : candidates.first();
}

} // namespace

std::optional<Square> findSource(const Grid& grid, Color mover, const PieceSan& san) {
    if (san.fromRow && san.fromCol)
        return Square{*san.fromRow, *san.fromCol};
    return san.fromRow || san.fromCol ? searchLine(grid, mover, san)
                                      : searchEverywhere(grid, mover, san);
}

std::optional<Square> findSource(const Grid& grid, Color mover, const KingSan& san) {
    Candidates kings(grid, {mover, Kind::King}, san.to);
    for (Offset step : san.captures ? kingCaptureOrder : kingStepOrder)
        kings.add(step);
    return kings.first();
}

std::optional<Square> findSource(const Grid& grid, const PawnSan& san) {
    Square from{san.to.row + 1, san.captureFrom.value_or(san.to.col)};
    const bool mayStepTwice = !san.captureFrom && san.promotion == Kind::None;
    if (mayStepTwice && from.onGrid() && grid[from].empty())
        from = from + back;
    return from.onGrid() ? std::optional(from) : std::nullopt;
}

} // namespace tarvelo
