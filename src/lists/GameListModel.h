// The items of the game list. Their texts are built when a row is shown, so the list costs nothing.
#pragma once

#include "pgn/PgnFile.h"

#include <QAbstractListModel>

namespace tarvelo {

class GameListModel : public QAbstractListModel {
public:
    enum Role : std::uint16_t { Label = Qt::UserRole, Msg };

    void show(const PgnFile* file);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    const PgnFile* file_ = nullptr;
};

} // namespace tarvelo
