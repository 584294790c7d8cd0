// A list on a card of its own, which takes the room that is left.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvelo

ListView {
    id: list

    Layout.fillWidth: true
    Layout.fillHeight: true
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    clip: true
    ScrollBar.vertical: ListScrollBar {}

    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        radius: Theme.radius
        color: Theme.surface
    }
}
