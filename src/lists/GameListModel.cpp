/*
 * Serves the games of a PgnFile as list rows, fetching a GameRecord for each request. The file is
 * borrowed and has to stay alive while it is shown; without one the list is empty.
 */
#include "lists/GameListModel.h"

#include "platform/DisplayText.h"

namespace tarvelo {

void GameListModel::show(const PgnFile* file) {
    beginResetModel();
    file_ = file;
    endResetModel();
}

int GameListModel::rowCount(const QModelIndex& /*parent*/) const {
    return file_ ? static_cast<int>(file_->gameCount()) : 0;
}

QVariant GameListModel::data(const QModelIndex& index, int role) const {
    const GameRecord record = file_->record(index.row());
    return displayText(role == Msg ? record.msg() : record.label());
}

QHash<int, QByteArray> GameListModel::roleNames() const {
    return {{Label, "label"}, {Msg, "msg"}};
}

} // namespace tarvelo
