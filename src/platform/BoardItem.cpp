#include "platform/BoardItem.h"

namespace tarvelo {

void LiveBoard::relayout(QSizeF container) {
    const auto [width, height] = std::pair(container.width(), container.height());
    resizeMe(width, height, width / 2, height / 2);
    emit redrawn();
}

BoardItem::BoardItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void BoardItem::setBoard(LiveBoard* board) {
    if (board_)
        board_->disconnect(this);
    board_ = board;
    if (board_)
        connect(board_, &LiveBoard::redrawn, this, &QQuickItem::update);
    update();
    emit boardChanged();
}

void BoardItem::paint(QPainter* painter) {
    if (board_)
        treePainter_.paint(*painter, board_->display());
}

// Qt turns a touch into these mouse events.
void BoardItem::mousePressEvent(QMouseEvent* event) {
    passOn(event, &MoveEntry::pointerPressed);
}

// It follows a quick second press. If it were ignored, Qt would withhold the rest of that touch.
void BoardItem::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void BoardItem::mouseMoveEvent(QMouseEvent* event) {
    passOn(event, &MoveEntry::pointerMoved);
}

void BoardItem::mouseReleaseEvent(QMouseEvent* event) {
    passOn(event, &MoveEntry::pointerReleased);
}

// Something else has taken the pointer, so no release will come.
void BoardItem::mouseUngrabEvent() {
    if (board_)
        board_->entry().cancelDrag();
    update();
}

void BoardItem::passOn(QMouseEvent* event, void (MoveEntry::*handler)(Point)) {
    event->setAccepted(board_ && board_->entry().hasHandlers());
    if (!event->isAccepted())
        return;
    (board_->entry().*handler)({event->position().x(), event->position().y()});
    update();
}

} // namespace tarvelo
