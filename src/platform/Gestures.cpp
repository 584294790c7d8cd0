/*
 * Combines what a window's raw events show with the calls that report the end of a drag or pinch.
 * The event filter notes a second finger or a cancelled touch; either one rules out a swipe, but
 * only the cancellation rules out a rotation.
 */
#include "platform/Gestures.h"

#include <QPointerEvent>

#include <cmath>
#include <utility>

namespace tarvelo {
namespace {

constexpr double shortestSwipe = 32;
constexpr double smallestRotation = 20;

// Qt makes up mouse presses for touches; those begin nothing new.
bool beginsGesture(const QPointerEvent& event) {
    const bool byFinger = event.deviceType() == QInputDevice::DeviceType::TouchScreen;
    return event.type() == QEvent::TouchBegin ||
           (event.type() == QEvent::MouseButtonPress && !byFinger);
}

} // namespace

void Gestures::watch(QWindow* window) {
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
}

bool Gestures::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (const auto* pointer = dynamic_cast<QPointerEvent*>(event)) {
        // The flags are cleared when a gesture begins, not when it ends, so that they still hold
        // when dragEnded or pinchEnded asks.
        if (beginsGesture(*pointer))
            hadSecondFinger_ = cancelled_ = false;
        hadSecondFinger_ |= pointer->pointCount() > 1;
        cancelled_ |= pointer->type() == QEvent::TouchCancel;
    }
    // The filter only listens: false lets the event go on to the window.
    return false;
}

void Gestures::dragEnded(QPointF from, QPointF to) {
    const QPointF way = to - from;
    if (hadSecondFinger_ || cancelled_ || std::hypot(way.x(), way.y()) < shortestSwipe)
        return;
    // A drag by (-40, 30) is 50 long and gives -1, one by (30, 40) gives 0. An exact diagonal
    // counts as sideways.
    if (std::abs(way.y()) > std::abs(way.x()))
        emit swiped(0);
    else
        emit swiped(way.x() < 0 ? -1 : 1);
}

void Gestures::pinchEnded() {
    // The exchange comes first, so the angle goes back to zero even after a cancelled pinch.
    if (std::abs(std::exchange(degrees_, 0)) >= smallestRotation && !cancelled_)
        emit rotated();
}

} // namespace tarvelo
