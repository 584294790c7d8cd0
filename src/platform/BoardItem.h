// The board component in a window: its display tree painted, and the pointer passed on to it.
#pragma once

#include "board/ChessBoardx.h"
#include "platform/TreePainter.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace tarvelo {

// A board that an item can watch.
class LiveBoard : public QObject, public ChessBoardx {
    Q_OBJECT

public:
    using ChessBoardx::ChessBoardx;

    // Lays the board out in the middle of a container, and has it painted.
    void relayout(QSizeF container);

signals:
    void redrawn();
};

class BoardItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(tarvelo::LiveBoard* board READ board WRITE setBoard NOTIFY boardChanged)

public:
    explicit BoardItem(QQuickItem* parent = nullptr);

    [[nodiscard]] LiveBoard* board() const { return board_; }
    void setBoard(LiveBoard* board);

    void paint(QPainter* painter) override;

signals:
    void boardChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void passOn(QMouseEvent* event, void (MoveEntry::*handler)(Point));

    QPointer<LiveBoard> board_;
    TreePainter treePainter_;
};

} // namespace tarvelo
