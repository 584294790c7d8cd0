// A switch with its caption to the left.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvelo

Switch {
    id: control

    Layout.fillWidth: true
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    padding: 0
    focusPolicy: Qt.NoFocus

    contentItem: PlainLabel {
        text: control.text
        font.pixelSize: control.font.pixelSize
        rightPadding: control.indicator.width
        wrapMode: Text.Wrap
    }
    indicator: Rectangle {
        x: control.width - width
        y: (control.height - height) / 2
        width: 48
        height: 28
        radius: 14
        color: control.checked ? Theme.accent : Theme.pressed

        Rectangle {
            x: 3 + control.visualPosition * 20
            y: 3
            width: 22
            height: 22
            radius: 11
            color: control.checked ? Theme.ink : Theme.text

            Behavior on x { NumberAnimation { duration: 100 } }
        }
    }
}
