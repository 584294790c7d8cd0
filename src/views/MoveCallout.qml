// The move callout: the move grid, and the step buttons beneath it.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvelo

Rectangle {
    id: callout

    required property TarveloBoardView view
    readonly property real numberWidth: 40
    readonly property real moveWidth: (width - numberWidth - Theme.gap) / 2

    component Caption: PlainLabel {
        height: parent.height
        color: Theme.mutedText
        font.pixelSize: Theme.smallFont
        horizontalAlignment: Text.AlignHCenter
    }

    component Cell: AbstractButton {
        id: cell

        required property int row
        required property int column
        readonly property bool selected: callout.view.selectedCell === Qt.point(column, row)

        objectName: `cell ${row} ${column}`
        width: callout.moveWidth
        height: Theme.touch
        focusPolicy: Qt.NoFocus
        Accessible.name: text
        onClicked: callout.view.moveDatagridItemChange(row, column)

        background: Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 6
            color: cell.selected ? Theme.accent : cell.down ? Theme.pressed : "transparent"
        }
        contentItem: PlainLabel {
            text: cell.text
            color: cell.selected ? Theme.ink : Theme.text
            font.weight: cell.selected ? Font.DemiBold : Font.Normal
            horizontalAlignment: Text.AlignHCenter
        }
    }

    component StepButton: IconButton {
        Layout.fillWidth: true
    }

    radius: Theme.radius
    color: Theme.bar

    Connections {
        target: callout.view
        function onScrollGridTo(row) { moveDatagrid.wantedRow = row; moveDatagrid.reveal() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Row {
            objectName: "gridHeadings"
            Layout.preferredHeight: 28
            visible: callout.height >= 120 // the headings give way to a row of moves

            Repeater {
                model: callout.view.gridColumns

                Caption {
                    required property int index
                    required property string modelData

                    width: index === 0 ? callout.numberWidth : callout.moveWidth
                    leftPadding: 4
                    rightPadding: 4
                    text: modelData
                    elide: Text.ElideMiddle
                }
            }
        }

        ListView {
            id: moveDatagrid
            objectName: "moveDatagrid"

            property int wantedRow
            function reveal() { positionViewAtIndex(wantedRow, ListView.Contain) }

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: callout.view.gridRows
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ListScrollBar {}
            // The grid gets its height only after the callout has opened.
            onHeightChanged: reveal()

            delegate: Rectangle {
                id: line

                required property int index
                required property int number
                required property string white
                required property string black

                width: moveDatagrid.width
                height: Theme.touch
                color: index % 2 === 0 ? Theme.surface : Theme.stripe

                Row {
                    height: parent.height

                    Caption { width: callout.numberWidth; text: line.number }
                    Cell { row: line.index; column: 1; text: line.white }
                    Cell { row: line.index; column: 2; text: line.black }
                }
            }
        }

        RowLayout {
            Layout.margins: 2
            spacing: 0

            StepButton {
                objectName: "firstButton"
                text: "First move"
                iconFile: "first.svg"
                onClicked: callout.view.firstMoveFn()
            }
            StepButton {
                objectName: "previousButton"
                text: "Previous move"
                iconFile: "previous.svg"
                onClicked: callout.view.previousMoveFn()
            }
            StepButton {
                objectName: "nextButton"
                text: "Next move"
                iconFile: "next.svg"
                onClicked: callout.view.nextMoveFn()
            }
            StepButton {
                objectName: "lastButton"
                text: "Last move"
                iconFile: "last.svg"
                onClicked: callout.view.lastMoveFn()
            }
            StepButton {
                objectName: "hideButton"
                text: "Hide the moves"
                iconFile: "close.svg"
                onClicked: callout.view.hideButtonClick()
            }
        }
    }
}
