// The board on its light card, where it takes the gestures.
import QtQuick
import Tarvelo

Rectangle {
    id: card

    required property TarveloBoardView view
    readonly property real padding: Math.min(Window.width, Window.height) < 480 ? 4 : 12

    // The board with its captured pieces is 43 long for every 35 across.
    readonly property real proportion: 43 / 35
    function lengthFor(across) { return Math.round((across - 2 * padding) * proportion + 2 * padding) }

    radius: Theme.radius
    color: Theme.lightSurface

    GestureArea {
        objectName: "ChessBoardxm1"

        readonly property real roomX: Math.max(card.width - 2 * card.padding, 1)
        readonly property real roomY: Math.max(card.height - 2 * card.padding, 1)

        anchors.centerIn: parent
        // The counters have a fixed size and need a board of 272. A smaller one is shrunk as a whole.
        scale: Math.min(1, roomX / 272, roomY / 272)
        width: Math.round(roomX / scale)
        height: Math.round(roomY / scale)
        gestures.onSwiped: (offsetX, phase) => card.view.onSwipe(offsetX, phase)
        gestures.onRotated: phase => card.view.onRotate(phase)

        BoardItem {
            id: cbx
            objectName: "cbx"
            anchors.centerIn: parent
            width: Math.min(parent.width, Math.ceil(height * card.proportion))
            height: parent.height
            board: card.view.board
            Accessible.role: Accessible.Graphic
            Accessible.name: "Chess board"
            Component.onCompleted: card.view.ChessBoardLoaded()
        }
        Binding {
            target: card.view
            property: "containerSize"
            value: Qt.size(cbx.width, cbx.height)
        }
    }
}
