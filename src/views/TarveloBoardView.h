// The board screen: shows the current game half-move by half-move, and hosts the board component.
#pragma once

#include "Tarvelo.h"
#include "pgn/MainLine.h"
#include "platform/BoardItem.h"
#include "platform/Gestures.h"

#include <QPoint>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace tarvelo {

// The place in the game lives in the application, as move_row_at and move_col_at, while this class
// holds what the screen shows of it. One signal, changed(), serves all properties that can change,
// so a method that alters several emits it after the last. The properties marked CONSTANT have no
// signal and must not be expected to follow later changes.
class TarveloBoardView : public QObject, public BoardHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It needs the application object.")
    Q_PROPERTY(tarvelo::LiveBoard* board READ board CONSTANT)
    Q_PROPERTY(QString players READ players CONSTANT)
    Q_PROPERTY(QString event READ eventName CONSTANT)
    Q_PROPERTY(QStringList gridColumns READ gridColumns CONSTANT)
    Q_PROPERTY(QAbstractItemModel* gridRows READ gridRows CONSTANT)
    Q_PROPERTY(QString secsPerMove READ secsPerMove CONSTANT)
    Q_PROPERTY(QSizeF containerSize READ containerSize WRITE setContainerSize NOTIFY changed)
    Q_PROPERTY(QString moveLabel READ moveLabel NOTIFY changed)
    Q_PROPERTY(QString info READ info NOTIFY changed)
    Q_PROPERTY(QPoint selectedCell READ selectedCell NOTIFY changed)
    Q_PROPERTY(bool moveCallOutOpen READ moveCallOutOpen NOTIFY changed)
    Q_PROPERTY(bool settingsOpen READ settingsOpen NOTIFY changed)
    Q_PROPERTY(bool highlighting READ highlighting NOTIFY changed)
    Q_PROPERTY(bool autoRotating READ autoRotating NOTIFY changed)
    Q_PROPERTY(bool autoMoving READ autoMoving NOTIFY changed)

public:
    explicit TarveloBoardView(Tarvelo& app);

    // Points into this object, so it must not be used after the view is gone.
    LiveBoard* board() { return &cbBoard; }
    [[nodiscard]] QString players() const;
    [[nodiscard]] QString eventName() const;
    [[nodiscard]] QStringList gridColumns() const { return app_.moveColumn; }
    QAbstractItemModel* gridRows() { return &app_.moveArray; }
    // Written with a decimal point in any locale, a form that autoMoveEvent() reads back.
    [[nodiscard]] QString secsPerMove() const { return QString::number(app_.autoMoveDelay); }
    [[nodiscard]] QSizeF containerSize() const { return containerSize_; }
    [[nodiscard]] QString moveLabel() const { return moveLabel_; }
    [[nodiscard]] QString info() const { return info_; }
    [[nodiscard]] QPoint selectedCell() const { return selectedCell_; } // x column, y row
    // Open settings only mask the callout: its own flag stays set, and closing the settings with
    // settingsCallOutClick() brings it back.
    [[nodiscard]] bool moveCallOutOpen() const { return moveCallOutOpen_ && !settingsOpen_; }
    [[nodiscard]] bool settingsOpen() const { return settingsOpen_; }
    [[nodiscard]] bool highlighting() const { return app_.highlightToggleState; }
    [[nodiscard]] bool autoRotating() const { return app_.autoRotationToggleState; }
    [[nodiscard]] bool autoMoving() const { return autoMoveToggle; }

    // Loading, settings and leaving: TarveloBoardView.cpp.
    Q_INVOKABLE void ChessBoardLoaded();
    void setContainerSize(QSizeF size);
    // Called by the board as its host, and by this class after each step or turn; before loading
    // it has no effect.
    void chessBoardResize() override;
    Q_INVOKABLE void onRotate(tarvelo::Gestures::Phase phase);
    Q_INVOKABLE void settingsCallOutClick();
    Q_INVOKABLE void highlightChange(bool on);
    Q_INVOKABLE void autoRotateToggle_changeHandler();
    Q_INVOKABLE void autoMoveEvent(bool on, const QString& seconds);
    Q_INVOKABLE void backClick();
    Q_INVOKABLE void onBackKey() { backClick(); }

    // Stepping through the game: TarveloBoardViewSteps.cpp.
    Q_INVOKABLE void firstMoveFn();
    Q_INVOKABLE void previousMoveFn();
    Q_INVOKABLE void nextMoveFn();
    Q_INVOKABLE void lastMoveFn();
    // Row and column count from 0, and column 0 holds no half-move.
    Q_INVOKABLE void moveDatagridItemChange(int row, int column);
    Q_INVOKABLE void onSwipe(int offsetX, tarvelo::Gestures::Phase phase);
    Q_INVOKABLE void moveCallOut_openHandler();
    Q_INVOKABLE void hideButtonClick();

signals:
    void changed();
    // Carries row 0 when no half-move is selected, which takes the grid back to its top.
    void scrollGridTo(int row);

private:
    // Each new board screen starts with automatic play off, whatever the last one left.
    void initi() { app_.autoMoveToggleState = false; }
    void applyOrientation();
    // A tick is the same as pressing Next, so the end of the game stops the timer there.
    void chessTimerEvent() { nextMoveFn(); }
    void stopAutomaticPlay();

    [[nodiscard]] std::optional<Ply> shownPly() const;
    void moveFn(Ply ply);
    // Shows the move of a cell, or the result if the cell holds that; other cells are ignored.
    void showPly(std::optional<Ply> ply);
    void selectInGrid(std::optional<Ply> ply);
    void showResult();
    void changeSwipeInfo(std::string_view text);

    Tarvelo& app_;
    LiveBoard cbBoard;
    MainLine mainLine_{{}}; // empty until the game is loaded, so that no step has anywhere to go
    // Holds back what needs a board with a skin and a game, such as laying it out or turning it.
    bool isChessBoardLoaded = false;
    // Null while nothing plays. Being declared after cbBoard and mainLine_, it is destroyed before
    // them, and its callback uses both.
    std::unique_ptr<Timer> chessTimer;
    // Whether the switch shows as on, which with an empty delay field it does without a timer.
    bool autoMoveToggle = false;

    QSizeF containerSize_{0, 0};
    // Stands until the first step, which replaces it with a number and a move.
    QString moveLabel_ = "Moves";
    QString info_;
    // Lies outside the grid, whose cells count from 0.
    static constexpr QPoint noCell{-1, -1};
    QPoint selectedCell_ = noCell;
    bool moveCallOutOpen_ = false;
    bool settingsOpen_ = false; // they take the move callout's place for the while
};

} // namespace tarvelo
