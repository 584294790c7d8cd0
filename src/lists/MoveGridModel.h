// The rows of the move grid: the two move cells of each move row.
#pragma once

#include "shared/MoveRow.h"

#include <QAbstractListModel>

#include <span>

namespace tarvelo {

class MoveGridModel : public QAbstractListModel {
public:
    enum Role : std::uint16_t { Number = Qt::UserRole, White, Black };

    void show(std::span<const MoveRow> rows);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::span<const MoveRow> rows_;
};

} // namespace tarvelo
