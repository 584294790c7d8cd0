// The games screen: lists the games of the loaded file and opens one.
#pragma once

#include "Tarvelo.h"

#include <QtQml/qqmlregistration.h>

namespace tarvelo {

// The selection here is the view's own; the application's data_index follows on a tap or on View,
// but not on a search. The table model belongs to the application, so the list outlives this
// screen.
class TarveloGamesView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It needs the application object.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString notice READ notice CONSTANT)
    Q_PROPERTY(QAbstractItemModel* games READ games CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool canView READ canView NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit TarveloGamesView(Tarvelo& app);

    [[nodiscard]] QString title() const { return app_.fileName; }
    static QString notice() { return "Please select a game and press View."; }
    QAbstractItemModel* games() { return &app_.pgnDatagridArray; }
    [[nodiscard]] int selectedIndex() const { return selected_; }
    // viewClick() sets busy_ and nothing here clears it, so one view opens at most one game,
    // however often View is pressed.
    [[nodiscard]] bool canView() const { return selected_ >= 0 && !busy_; }
    [[nodiscard]] bool busy() const { return busy_; }

    Q_INVOKABLE void pgnDatagrid_updateCompleteHandler();
    Q_INVOKABLE void pgnDgChange(int index);
    Q_INVOKABLE void onSearchGame(const QString& gameNumber);
    Q_INVOKABLE void viewClick();
    Q_INVOKABLE void backClick() { app_.pop(); }

signals:
    void changed();
    // Sent only for a selection made by the code, since a row that was tapped is already in sight.
    void scrollTo(int index);

private:
    void selectAndShow(int index);
    void parseMoves(std::size_t game);

    Tarvelo& app_;
    bool gameListReturn = true; // the current game is yet to be selected
    // With -1 nothing is selected; canView() must rule it out before the value serves as an
    // unsigned game index.
    int selected_ = -1;
    bool busy_ = false;
};

} // namespace tarvelo
