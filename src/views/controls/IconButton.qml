// A button that shows only an icon. Its text is its name for screen readers.
import QtQuick
import QtQuick.Controls.Basic
import Tarvelo

AbstractButton {
    id: button

    property string iconFile
    property bool filled

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: Theme.radius
        color: button.down ? Theme.pressed : button.filled || button.hovered ? Theme.raised : "transparent"
    }
    contentItem: Icon {
        file: button.iconFile
    }
}
