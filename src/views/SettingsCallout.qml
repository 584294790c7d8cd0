// The settings callout of the board screen.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvelo

Callout {
    id: callout

    required property TarveloBoardView view

    x: 0 // toward the edge of the window, away from the board
    closePolicy: Popup.CloseOnPressOutsideParent
    // Or the field would keep the arrow keys to itself.
    onClosed: secsPerMove.focus = false

    contentItem: ColumnLayout {
        spacing: 4

        SettingSwitch {
            objectName: "highlightToggle"
            text: "Highlight the last move"
            checked: callout.view.highlighting
            onToggled: callout.view.highlightChange(checked)
        }
        SettingSwitch {
            objectName: "autoRotateToggle"
            text: "Turn to the side to move"
            checked: callout.view.autoRotating
            onToggled: callout.view.autoRotateToggle_changeHandler()
        }
        RowLayout {
            PlainLabel {
                Layout.fillWidth: true
                text: "Seconds per move"
            }
            NumberField {
                id: secsPerMove
                objectName: "secsPerMove"
                Layout.preferredWidth: 72
                text: callout.view.secsPerMove
                horizontalAlignment: Text.AlignHCenter
                Accessible.name: "Seconds per move"
            }
        }
        TextButton {
            objectName: "autoMoveToggle"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            text: highlighted ? "Stop automatic play" : "Play automatically"
            iconFile: highlighted ? "pause.svg" : "play.svg"
            highlighted: callout.view.autoMoving
            onClicked: callout.view.autoMoveEvent(!highlighted, secsPerMove.text)
        }
    }
}
