// The application object: the screen stack, and all state that crosses screens.
//
// A screen is built anew each time it is shown, and reads and writes these fields directly.
// Nothing is saved between runs.
#pragma once

#include "lists/GameListModel.h"
#include "lists/MoveGridModel.h"
#include "pgn/PgnFile.h"
#include "platform/Platform.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace tarvelo {

enum class Screen : std::uint8_t { Home, Games, Board };

class Tarvelo : public QObject {
    Q_OBJECT

public:
    explicit Tarvelo(Platform& device);

    [[nodiscard]] Screen screen() const { return screens_.back(); }
    void push(Screen screen);
    void pop();

    // Lets go of the loaded file, and of all that points into it.
    void closeFile();

    // Fills the game list from the loaded file.
    void processDgList();

    // Prepares the game at data_index, whose rows are in move_array, for the board screen.
    void onPGNselect();

    Platform& platform;
    bool is_android = false;
    bool is_iOS = false;
    bool is_BB = false;
    bool is_iOSorBB = false;

    // The loaded file.
    std::unique_ptr<const PgnFile> pgn_file;
    QString fileName; // without ".pgn"
    GameListModel pgnDatagridArray;

    // The current game.
    std::size_t data_index = 0;
    std::vector<MoveRow> move_array;
    std::string fen_value; // "" for the standard start position
    QStringList moveColumn;
    MoveGridModel moveArray;

    // The ply cursor. Column 1 is after White's move of the row and column 2 after Black's;
    // (0, 0) is the start position.
    std::size_t move_row_at = 0;
    int move_col_at = 0;

    // The viewer settings.
    bool rotatedBoard = true; // false when the board is turned
    bool highlightToggleState = true;
    bool autoRotationToggleState = false;
    bool autoMoveToggleState = false;
    double autoMoveDelay = 3; // seconds

signals:
    void screenChanged();

private:
    void init();
    [[nodiscard]] bool isAndroid() const { return platform.version().startsWith("AND"); }
    [[nodiscard]] bool isIOS() const { return platform.version().startsWith("IOS"); }
    [[nodiscard]] bool isBB() const { return platform.version().startsWith("QNX"); }

    std::vector<Screen> screens_{Screen::Home};
};

} // namespace tarvelo
