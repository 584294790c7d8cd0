// A screen under its title bar: a navigation control, the title, and the actions.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvelo

Page {
    id: page

    property string subtitle
    property alias navigation: navigationArea.data
    property alias actions: actionArea.data

    background: null
    header: Rectangle {
        objectName: "titleBar"
        implicitHeight: 56
        color: Theme.bar

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: Theme.gap
            spacing: 4

            Row {
                id: navigationArea
            }
            ColumnLayout {
                spacing: 0

                PlainLabel {
                    Layout.fillWidth: true
                    text: page.title
                    font.pixelSize: page.subtitle && page.width < 480 ? Theme.font : Theme.titleFont
                    font.weight: Font.DemiBold
                }
                PlainLabel {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: page.subtitle
                    color: Theme.mutedText
                    font.pixelSize: Theme.smallFont
                }
            }
            RowLayout {
                id: actionArea
                Layout.fillWidth: false
                spacing: 4
            }
        }
    }
}
