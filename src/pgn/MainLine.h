// The half-moves of a game in order, told apart from its result and from empty cells.
#pragma once

#include "shared/MoveRow.h"

#include <optional>
#include <span>
#include <string_view>

namespace tarvelo {

// A cell of the move rows. Side 0 is White's, side 1 Black's.
struct Ply {
    std::size_t row = 0;
    std::size_t side = 0;
};

class MainLine {
public:
    explicit MainLine(std::span<const MoveRow> rows) : rows_(rows) {}

    // Each gives a ply that holds a move, or none.
    [[nodiscard]] std::optional<Ply> first() const;
    [[nodiscard]] std::optional<Ply> last() const;
    [[nodiscard]] std::optional<Ply> after(Ply ply) const;
    [[nodiscard]] std::optional<Ply> before(Ply ply) const;

    [[nodiscard]] bool holdsMove(Ply ply) const;
    [[nodiscard]] bool holdsResult(Ply ply) const;

    // "" for a game whose movetext has none.
    [[nodiscard]] std::string_view result() const;

private:
    [[nodiscard]] std::string_view cell(Ply ply) const;
    [[nodiscard]] std::optional<Ply> ifMove(Ply ply) const;

    std::span<const MoveRow> rows_;
};

} // namespace tarvelo
