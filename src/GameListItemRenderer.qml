// One game in the game list: its label, and its details beneath.
import QtQuick
import Tarvelo

ListRow {
    id: row

    required property string label
    required property string msg
    readonly property bool narrow: width < 520
    // A narrow row gives each player a line.
    readonly property int lineBreak: narrow ? label.indexOf(" Vs ") : label.length

    // It is shortened in the middle, which spares the game's number and its result.
    component LabelLine: PlainLabel {
        width: parent.width
        visible: text !== ""
        font.weight: Font.DemiBold
        elide: Text.ElideMiddle
    }

    // Far down a list of a million rows, the scene graph can tell only multiples of 16 apart.
    height: narrow ? 80 : 64
    Accessible.name: label

    contentItem: Item {
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 3

            LabelLine { text: row.label.slice(0, row.lineBreak) }
            LabelLine { text: row.label.slice(row.lineBreak + 1) }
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
