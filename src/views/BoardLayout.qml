// The board screen: the board on its card, and beside or beneath it the comment and one of the
// two callouts. Nothing ever lies on top of the board.
import QtQuick
import QtQuick.Layouts
import Tarvelo

ScreenPage {
    id: page

    required property TarveloBoardView view

    readonly property real roomX: contentItem.width - 2 * Theme.gap
    readonly property real roomY: contentItem.height - 2 * Theme.gap
    readonly property bool calloutOpen: view.moveCallOutOpen || view.settingsOpen

    // The comment and the callout stand beneath the board, one above the other, unless:
    readonly property bool landscape: width > height && width >= 480 // both beside the board
    readonly property bool sideBySide: !landscape && width >= 560    // beneath it in one row
    readonly property bool cramped: !landscape && height < 552       // the callout alone beneath it

    readonly property real leastPanelWidth: landscape ? 244 : 112
    readonly property real leastCommentHeight: 56
    // The lowest callout has two rows to tap, and the board gets its first 200 before it grows.
    readonly property real calloutHeight:
        Math.max(2 * Theme.touch + 4, Math.min(208, roomY - Theme.gap - (cramped ? 200 : leastCommentHeight)))

    // What the board leaves free beside it and beneath it.
    readonly property bool commentBeside: landscape || (cramped && calloutOpen)
    readonly property real panelWidth: commentBeside ? Theme.gap + leastPanelWidth : 0
    readonly property real panelHeight: landscape ? 0
        : sideBySide || commentBeside ? Theme.gap + calloutHeight
        : calloutOpen ? 2 * Theme.gap + leastCommentHeight + calloutHeight
        : Theme.gap + (cramped ? leastCommentHeight : 96)

    title: view.players
    subtitle: view.event
    navigation: BackButton {
        onClicked: page.view.backClick()
        onBackKey: page.view.onBackKey()
    }
    actions: [
        IconButton {
            objectName: "settingsCallOut"
            text: "Settings"
            iconFile: "settings_icon.png"
            filled: page.view.settingsOpen
            onClicked: page.view.settingsCallOutClick()
        },
        TextButton {
            objectName: "moveCallOut"
            Layout.preferredWidth: page.width < 480 ? 116 : 160
            text: page.view.moveLabel
            iconFile: page.width < 480 ? "" : "moves.svg"
            highlighted: page.view.moveCallOutOpen
            Accessible.description: "Shows or hides the move grid"
            onClicked: highlighted ? page.view.hideButtonClick() : page.view.moveCallOut_openHandler()
        }
    ]

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        columns: page.commentBeside || (page.sideBySide && page.calloutOpen) ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        BoardCard {
            id: card

            readonly property real mostX: page.roomX - page.panelWidth
            readonly property real mostY: page.roomY - page.panelHeight

            Layout.preferredWidth: page.commentBeside ? Math.min(lengthFor(mostY), mostX) : mostX
            Layout.preferredHeight: page.landscape ? mostY : Math.min(lengthFor(mostX), mostY)
            Layout.rowSpan: page.landscape && page.calloutOpen ? 2 : 1
            Layout.columnSpan: page.sideBySide && page.calloutOpen ? 2 : 1
            view: page.view
        }
        InfoPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: page.leastPanelWidth
            Layout.preferredHeight: page.landscape ? 120 : page.leastCommentHeight
            Layout.minimumHeight: page.leastCommentHeight
            Layout.maximumHeight: page.cramped && page.calloutOpen ? card.Layout.preferredHeight : Infinity
            text: page.view.info
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: page.view.moveCallOutOpen || !page.landscape
            Layout.preferredWidth: page.leastPanelWidth
            Layout.preferredHeight: page.calloutHeight
            Layout.minimumHeight: page.calloutHeight
            Layout.columnSpan: page.cramped && page.calloutOpen ? 2 : 1
            visible: page.calloutOpen

            MoveCallout {
                anchors.fill: parent
                visible: page.view.moveCallOutOpen
                view: page.view
            }
            SettingsCallout {
                anchors.fill: parent
                visible: page.view.settingsOpen
                view: page.view
            }
        }
    }
}
