// Tells swipes and rotations from slips of the finger.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>

namespace tarvelo {

class Gestures : public QObject {
    Q_OBJECT
    Q_PROPERTY(QWindow* window READ window WRITE watch)

public:
    enum class Phase : std::uint8_t { Begin, Update, End };
    Q_ENUM(Phase)

    using QObject::QObject;

    // Qt's handlers end in the same way whether a finger is lifted, another one lands or the
    // system takes the touch away. Only the window's own events tell these apart.
    void watch(QWindow* window);
    [[nodiscard]] QWindow* window() const { return window_; }

    Q_INVOKABLE void dragEnded(QPointF from, QPointF to);
    Q_INVOKABLE void pinchTurned(double degrees) { degrees_ = degrees; }
    Q_INVOKABLE void pinchEnded();

signals:
    // Each gesture is reported once, when it ends. The offset is -1 for a swipe to the left, 1 for
    // one to the right and 0 for one up or down.
    void swiped(int offsetX, tarvelo::Gestures::Phase phase = Phase::End);
    void rotated(tarvelo::Gestures::Phase phase = Phase::End);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> window_;
    bool hadSecondFinger_ = false;
    bool cancelled_ = false;
    double degrees_ = 0;
};

} // namespace tarvelo
