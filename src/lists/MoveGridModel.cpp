/*
 * Serves a borrowed span of move rows as a list model with three roles. The rows must stay in
 * place while shown, and a change in their number needs a new call of show.
 */
#include "lists/MoveGridModel.h"

#include "platform/DisplayText.h"

namespace tarvelo {

void MoveGridModel::show(std::span<const MoveRow> rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int MoveGridModel::rowCount(const QModelIndex& /*parent*/) const {
    return static_cast<int>(rows_.size());
}

QVariant MoveGridModel::data(const QModelIndex& index, int role) const {
    if (role == Number)
        return index.row() + 1;
    return displayText(rows_[index.row()].move[role == Black ? 1 : 0]);
}

QHash<int, QByteArray> MoveGridModel::roleNames() const {
    return {{Number, "number"}, {White, "white"}, {Black, "black"}};
}

} // namespace tarvelo
