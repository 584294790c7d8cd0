// One game in the game list: its label, and its details beneath.
import QtQuick
import Tarvelo

ListRow {
    id: row

    required property string label
    required property string msg
    readonly property bool narrow: width < 520

    // Far down a list of a million rows, the scene graph can tell only multiples of 16 apart.
    height: narrow ? 80 : 64
    Accessible.name: label

    contentItem: Item {
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 3

            PlainLabel {
                width: parent.width
                text: row.label
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: row.narrow ? 2 : 1
            }
            PlainLabel {
                width: parent.width
                visible: text !== ""
                text: row.msg
                color: Theme.mutedText
                font.pixelSize: Theme.smallFont
            }
        }
    }
}
