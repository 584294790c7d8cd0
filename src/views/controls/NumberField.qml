// A field for typing a number.
import QtQuick
import QtQuick.Controls.Basic
import Tarvelo

TextField {
    id: field

    implicitHeight: Theme.touch
    leftPadding: 12
    rightPadding: 12
    color: Theme.text
    placeholderTextColor: Theme.mutedText
    selectionColor: Theme.accent
    selectedTextColor: Theme.ink
    font.pixelSize: Theme.font
    inputMethodHints: Qt.ImhFormattedNumbersOnly

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.color: field.activeFocus ? Theme.accent : Theme.pressed
    }
}
