// The shown move's comment. A long one scrolls, so the board never has to move for it.
import QtQuick
import QtQuick.Controls.Basic
import Tarvelo

Rectangle {
    id: panel
    objectName: "infoPanel"

    property alias text: label.text
    readonly property bool roomy: width >= 300 && height >= 160
    readonly property real padding: height < 80 ? 8 : roomy ? 20 : 12

    radius: Theme.radius
    color: Theme.surface

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: label.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ListScrollBar {}

        PlainLabel {
            id: label
            objectName: "swipeInfoLabel"
            width: scroller.width
            padding: panel.padding
            leftPadding: Math.max(panel.padding, 14)
            rightPadding: leftPadding
            font.pixelSize: panel.roomy ? Theme.titleFont : Theme.font
            lineHeight: 1.1
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            onTextChanged: scroller.contentY = 0
        }
    }
}
