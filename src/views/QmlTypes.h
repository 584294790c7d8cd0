// Lets the layouts name the two types of the platform layer that they create.
#pragma once

#include "platform/BoardItem.h"
#include "platform/Gestures.h"

#include <QtQml/qqmlregistration.h>

namespace tarvelo {

struct QmlBoardItem {
    Q_GADGET
    QML_FOREIGN(tarvelo::BoardItem)
    QML_NAMED_ELEMENT(BoardItem)
};

struct QmlGestures {
    Q_GADGET
    QML_FOREIGN(tarvelo::Gestures)
    QML_NAMED_ELEMENT(Gestures)
};

} // namespace tarvelo
