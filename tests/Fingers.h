// Touches a window as a hand would.
#pragma once

#include <QTest>
#include <QTouchEvent>
#include <QTransform>
#include <QWindow>

namespace tarvelo {

class Fingers {
public:
    explicit Fingers(QWindow* window) : window_(window) {}

    void tap(QPoint point) {
        hand_.press(0, point).commit();
        lift(0, point);
    }

    void drag(QPoint from, QPoint to) {
        slide(from, to);
        lift(0, to);
    }

    // The system takes the touch away, as for a gesture of its own.
    void cancelledDrag(QPoint from, QPoint to) {
        slide(from, to);
        QTouchEvent cancel(QEvent::TouchCancel, screen());
        QCoreApplication::sendEvent(window_, &cancel);
        lift(0, to);
    }

    // Real fingers land and lift one after the other, and each slips while it is alone.
    void rotate(QPoint centre, int degrees, QPoint slip, int firstToLift) {
        const auto place = [centre](int finger, int angle) {
            return centre + QTransform().rotate(angle + 180 * finger).map(QPoint(80, 0));
        };
        slide(place(0, 0) - slip, place(0, 0));
        hand_.stationary(0).press(1, place(1, 0)).commit();
        for (int step = 1; step <= steps; ++step) {
            const int angle = degrees * step / steps;
            hand_.move(0, place(0, angle)).move(1, place(1, angle)).commit();
            settle();
        }
        const int last = 1 - firstToLift;
        hand_.stationary(last);
        lift(firstToLift, place(firstToLift, degrees));
        move(last, place(last, degrees), place(last, degrees) + slip);
        lift(last, place(last, degrees) + slip);
    }

    // Qt merges the moves that arrive within one frame.
    static void settle() { QTest::qWait(20); }

private:
    static constexpr int steps = 10;

    static QPointingDevice* screen() {
        static const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
        return device.get();
    }

    void slide(QPoint from, QPoint to) {
        hand_.press(0, from).commit();
        move(0, from, to);
    }

    void move(int finger, QPoint from, QPoint to) {
        for (int step = 1; step <= steps; ++step) {
            hand_.move(finger, from + (to - from) * step / steps).commit();
            settle();
        }
    }

    void lift(int finger, QPoint point) {
        hand_.release(finger, point).commit();
        settle();
    }

    QWindow* window_;
    QTest::QTouchEventSequence hand_ = QTest::touchEvent(window_, screen(), false);
};

} // namespace tarvelo
