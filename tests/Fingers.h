// Touches a window as a hand would.
#pragma once

#include <QTest>
#include <QTransform>
#include <QWindow>

namespace tarvelo {

class Fingers {
public:
    explicit Fingers(QWindow* window) : window_(window) {}

    void tap(QPoint point) {
        touch().press(0, point);
        touch().release(0, point);
        settle();
    }

    void drag(QPoint from, QPoint to) {
        touch().press(0, from);
        for (int step = 1; step <= steps; ++step) {
            touch().move(0, from + (to - from) * step / steps);
            settle();
        }
        touch().release(0, to);
        settle();
    }

    void rotate(QPoint centre, int degrees) {
        const auto arm = [](int angle) { return QTransform().rotate(angle).map(QPoint(80, 0)); };
        touch().press(0, centre + arm(0)).press(1, centre - arm(0));
        for (int step = 1; step <= steps; ++step) {
            const QPoint reach = arm(degrees * step / steps);
            touch().move(0, centre + reach).move(1, centre - reach);
            settle();
        }
        touch().release(0, centre + arm(degrees)).release(1, centre - arm(degrees));
        settle();
    }

    // Qt merges the moves that arrive within one frame.
    static void settle() { QTest::qWait(20); }

private:
    static constexpr int steps = 10;

    QTest::QTouchEventSequence touch() {
        static const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        return QTest::touchEvent(window_, screen.get());
    }

    QWindow* window_;
};

} // namespace tarvelo
