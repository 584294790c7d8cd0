// A row of a list that can be selected.
import QtQuick
import QtQuick.Controls.Basic
import Tarvelo

AbstractButton {
    id: row

    required property int index
    property bool highlighted

    objectName: "row " + index
    width: ListView.view.width
    horizontalPadding: 16
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.ListItem
    Accessible.selected: highlighted

    background: Rectangle {
        radius: Theme.radius
        color: row.highlighted ? Theme.selection : row.down ? Theme.raised : "transparent"
        border.color: Theme.accent
        border.width: row.highlighted ? 1 : 0

        Rectangle {
            x: row.leftPadding
            y: row.height - 1
            width: row.availableWidth
            height: 1
            visible: !row.highlighted
            color: Theme.background
        }
    }
}
