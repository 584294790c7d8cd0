// A panel that drops from a button of the title bar, end edge to end edge as far as there is room.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tarvelo

Popup {
    x: parent.width - width
    y: parent.height + 10
    width: 304
    margins: Theme.gap
    padding: 16

    background: Rectangle {
        radius: Theme.radius
        color: Theme.bar
        border.color: Theme.pressed
    }
    T.Overlay.modal: Rectangle {
        color: "#80000000"
    }
}
