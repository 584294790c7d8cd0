// The settings callout of the board screen: four rows, or two of two where it is low.
import QtQuick
import QtQuick.Layouts
import Tarvelo

Rectangle {
    id: callout

    required property TarveloBoardView view
    readonly property bool low: height < 4 * Theme.touch + Theme.gap
    readonly property int fontSize: low ? Theme.smallFont : Theme.font

    radius: Theme.radius
    color: Theme.bar
    // Or the field would keep the arrow keys to itself, and its number pad in front of the board.
    onVisibleChanged: secsPerMove.focus = false

    GridLayout {
        anchors.centerIn: parent
        width: parent.width - (callout.low ? 12 : 24)
        columns: callout.low ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: callout.height >= 208 ? 4 : 2

        SettingSwitch {
            objectName: "highlightToggle"
            text: "Highlight the last move"
            font.pixelSize: callout.fontSize
            checked: callout.view.highlighting
            onToggled: callout.view.highlightChange(checked)
        }
        SettingSwitch {
            objectName: "autoRotateToggle"
            text: "Turn to the side to move"
            font.pixelSize: callout.fontSize
            checked: callout.view.autoRotating
            onToggled: callout.view.autoRotateToggle_changeHandler()
        }
        RowLayout {
            Layout.preferredWidth: Theme.touch

            PlainLabel {
                Layout.fillWidth: true
                text: "Seconds per move"
                font.pixelSize: callout.fontSize
                wrapMode: Text.Wrap
            }
            NumberField {
                id: secsPerMove
                objectName: "secsPerMove"
                Layout.preferredWidth: 64
                text: callout.view.secsPerMove
                validator: RegularExpressionValidator { regularExpression: /\d{0,4}([.,]\d{0,2})?/ }
                horizontalAlignment: Text.AlignHCenter
                Accessible.name: "Seconds per move"
            }
        }
        TextButton {
            objectName: "autoMoveToggle"
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            text: highlighted ? "Stop automatic play" : "Play automatically"
            iconFile: callout.low ? "" : highlighted ? "pause.svg" : "play.svg"
            highlighted: callout.view.autoMoving
            onPressed: secsPerMove.focus = false
            onClicked: callout.view.autoMoveEvent(!highlighted, secsPerMove.text)
        }
    }
}
