/*
 * Keeps the application's state in step as screens and files change: a stack of screens whose
 * changes are signalled, and one loaded file that feeds the game list and the current game.
 */
#include "Tarvelo.h"

#include "platform/DisplayText.h"

namespace tarvelo {

Tarvelo::Tarvelo(Platform& device) : platform(device) {
    init();
}

void Tarvelo::init() {
    is_iOS = isIOS();
    is_android = isAndroid();
    is_BB = isBB();
    is_iOSorBB = !is_android;
}

void Tarvelo::push(Screen screen) {
    screens_.push_back(screen);
    emit screenChanged();
}

void Tarvelo::pop() {
    // The last screen stays, since screen() reads the back of the stack.
    if (screens_.size() == 1)
        return;
    screens_.pop_back();
    emit screenChanged();
}

void Tarvelo::closeFile() {
    // The lists are emptied before the data they showed is let go.
    pgnDatagridArray.show(nullptr);
    moveArray.show({});
    move_array.clear();
    pgn_file.reset();
}

void Tarvelo::processDgList() {
    pgnDatagridArray.show(pgn_file.get());
}

void Tarvelo::onPGNselect() {
    const GameRecord record = pgn_file->record(data_index);
    move_row_at = 0;
    move_col_at = 0;
    moveColumn = {"#", displayText(record.columnName("White")),
                  displayText(record.columnName("Black"))};
    moveArray.show(move_array);
    fen_value = record.value("FEN");
}

} // namespace tarvelo
