// An item that reports swipes and rotations. On a desktop the mouse, the arrow keys and R stand in.
import QtQuick
import Tarvelo

Item {
    id: area

    readonly property Gestures gestures: Gestures { window: area.Window.window }

    DragHandler {
        target: null
        maximumPointCount: 1
        onActiveChanged: if (!active) gestures.dragEnded(centroid.scenePressPosition, centroid.scenePosition)
    }
    PinchHandler {
        target: null
        // Newer versions of Qt forget the angle before they report the end.
        onUpdated: if (active) gestures.pinchTurned(rotation)
        onActiveChanged: if (!active) gestures.pinchEnded()
    }

    Shortcut {
        sequence: "Right"
        onActivated: gestures.swiped(-1, Gestures.End)
    }
    Shortcut {
        sequence: "Left"
        onActivated: gestures.swiped(1, Gestures.End)
    }
    Shortcut {
        sequence: "R"
        autoRepeat: false
        onActivated: gestures.rotated(Gestures.End)
    }
}
