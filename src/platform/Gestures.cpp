#include "platform/Gestures.h"

#include <cmath>
#include <utility>

namespace tarvelo {
namespace {

constexpr double shortestSwipe = 32;
constexpr double smallestRotation = 20;

} // namespace

void Gestures::dragEnded(QPointF from, QPointF to) {
    const QPointF way = to - from;
    if (std::hypot(way.x(), way.y()) < shortestSwipe)
        return;
    if (std::abs(way.y()) > std::abs(way.x()))
        emit swiped(0);
    else
        emit swiped(way.x() < 0 ? -1 : 1);
}

void Gestures::pinchEnded() {
    if (std::abs(std::exchange(degrees_, 0)) >= smallestRotation)
        emit rotated();
}

} // namespace tarvelo
