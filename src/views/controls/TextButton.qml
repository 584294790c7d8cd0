// A button with a caption, and an icon before it if it has one.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvelo

Button {
    id: button

    property string iconFile
    property bool primary

    implicitHeight: Theme.touch
    horizontalPadding: 10
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        readonly property color fill: !button.primary ? Theme.raised : button.enabled ? Theme.accent : Theme.disabled

        implicitWidth: 84
        radius: Theme.radius
        color: button.down ? Qt.lighter(fill, 1.2) : button.highlighted ? Theme.selection : fill
        border.color: Theme.accent
        border.width: button.highlighted ? 1 : 0
    }
    contentItem: Item {
        implicitWidth: content.implicitWidth + 8

        RowLayout {
            id: content
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.gap

            Icon {
                visible: file !== ""
                file: button.iconFile
            }
            PlainLabel {
                Layout.fillWidth: true
                text: button.text
                color: button.primary ? Theme.ink : Theme.text
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
            }
        }
    }
}
