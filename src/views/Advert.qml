// The advert for the full edition.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvelo

AbstractButton {
    id: advert

    property bool compact

    text: "Get the full edition"
    padding: compact ? 4 : 10
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: Theme.radius
        color: advert.down ? Qt.lighter(Theme.ink, 1.25) : Theme.ink
    }
    contentItem: RowLayout {
        spacing: 12

        Image {
            Layout.preferredWidth: advert.compact ? 44 : 64
            Layout.preferredHeight: Layout.preferredWidth
            source: "qrc:/assets/tarveload.png"
            sourceSize.width: Layout.preferredWidth * Screen.devicePixelRatio
        }
        ColumnLayout {
            spacing: 2

            PlainLabel {
                Layout.fillWidth: true
                text: advert.text
                color: Theme.accent
                font.weight: Font.DemiBold
            }
            PlainLabel {
                Layout.fillWidth: true
                text: "Find it in your device's store."
                font.pixelSize: Theme.smallFont
            }
        }
        Icon {
            Layout.rightMargin: 6
            file: "next.svg"
        }
    }
}
