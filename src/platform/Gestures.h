// Tells swipes and rotations from slips of the finger.
#pragma once

#include <QObject>
#include <QPointF>

namespace tarvelo {

class Gestures : public QObject {
    Q_OBJECT

public:
    enum class Phase : std::uint8_t { Begin, Update, End };
    Q_ENUM(Phase)

    using QObject::QObject;

    Q_INVOKABLE void dragEnded(QPointF from, QPointF to);
    Q_INVOKABLE void pinchTurned(double degrees) { degrees_ = degrees; }
    Q_INVOKABLE void pinchEnded();

signals:
    // Each gesture is reported once, when it ends. The offset is -1 for a swipe to the left, 1 for
    // one to the right and 0 for one up or down.
    void swiped(int offsetX, tarvelo::Gestures::Phase phase = Phase::End);
    void rotated(tarvelo::Gestures::Phase phase = Phase::End);

private:
    double degrees_ = 0;
};

} // namespace tarvelo
