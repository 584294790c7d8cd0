// The board screen: the board on its card, and beside or beneath it the comment and the move grid.
import QtQuick
import QtQuick.Layouts
import Tarvelo

ScreenPage {
    id: page

    required property TarveloBoardView view

    readonly property bool landscape: width > height
    readonly property real roomX: contentItem.width - 2 * Theme.gap
    readonly property real roomY: contentItem.height - 2 * Theme.gap

    // The board with its captured pieces is 43 long for every 35 across.
    readonly property real cardPadding: Math.min(width, height) < 480 ? 4 : 12
    readonly property real cardLength: ((landscape ? roomY : roomX) - 2 * cardPadding) * 43 / 35 + 2 * cardPadding

    // Only an upright phone has too little room for the move grid; there the board makes way.
    readonly property bool sideBySide: !landscape && width >= 560
    readonly property real leastPanelWidth: 244
    readonly property real leastPanelHeight: sideBySide ? 216 : view.moveCallOutOpen ? 272 : 96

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
            filled: settings.visible
            onClicked: settings.visible = !settings.visible

            SettingsCallout {
                id: settings
                view: page.view
            }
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

    Rectangle {
        id: card

        x: Theme.gap
        y: Theme.gap
        width: Math.round(page.landscape ? Math.min(page.cardLength, page.roomX - Theme.gap - page.leastPanelWidth) : page.roomX)
        height: Math.round(page.landscape ? page.roomY : Math.min(page.cardLength, page.roomY - Theme.gap - page.leastPanelHeight))
        radius: Theme.radius
        color: Theme.lightSurface

        GestureArea {
            id: container
            objectName: "ChessBoardxm1"
            anchors.fill: parent
            anchors.margins: page.cardPadding
            gestures.onSwiped: (offsetX, phase) => page.view.onSwipe(offsetX, phase)
            gestures.onRotated: phase => page.view.onRotate(phase)

            BoardItem {
                objectName: "cbx"
                anchors.fill: parent
                board: page.view.board
                Accessible.role: Accessible.Graphic
                Accessible.name: "Chess board"
                Component.onCompleted: page.view.ChessBoardLoaded()
            }
            Binding {
                target: page.view
                property: "containerSize"
                value: Qt.size(container.width, container.height)
            }
        }
    }

    GridLayout {
        anchors {
            left: page.landscape ? card.right : parent.left
            top: page.landscape ? parent.top : card.bottom
            right: parent.right
            bottom: parent.bottom
            margins: Theme.gap
        }
        columns: page.sideBySide ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        InfoPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            Layout.preferredHeight: page.landscape ? 120 : 56
            Layout.minimumHeight: 56
            text: page.view.info
        }
        MoveCallout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            Layout.preferredHeight: 208
            Layout.minimumHeight: 208
            visible: page.view.moveCallOutOpen
            view: page.view
        }
    }
}
