// The games screen: the search by number, and the list.
import QtQuick
import QtQuick.Layouts
import Tarvelo

ScreenPage {
    id: page

    required property TarveloGamesView view

    title: view.title
    subtitle: pgnDatagrid.count === 1 ? "1 game" : "%L1 games".arg(pgnDatagrid.count)
    navigation: BackButton {
        onClicked: page.view.backClick()
        onBackKey: page.view.backClick()
    }
    actions: [
        Spinner {
            visible: page.view.busy
        },
        TextButton {
            objectName: "viewButton"
            text: "View"
            iconFile: "view_icon.png"
            primary: true
            enabled: page.view.canView
            onClicked: page.view.viewClick()
        }
    ]

    Connections {
        target: page.view
        function onScrollTo(index) { pgnDatagrid.positionViewAtIndex(index, ListView.Center) }
    }

    ReadingColumn {
        RowLayout {
            spacing: Theme.gap

            Notice {
                text: page.view.notice
            }
            NumberField {
                id: gameNumTI
                objectName: "gameNumTI"
                Layout.preferredWidth: 104
                placeholderText: "Game #"
                Accessible.name: "Game number"
                onAccepted: page.view.onSearchGame(text)
            }
            IconButton {
                objectName: "searchButton"
                text: "Go to game number"
                iconFile: "search.svg"
                filled: true
                onClicked: page.view.onSearchGame(gameNumTI.text)
            }
        }

        ListCard {
            id: pgnDatagrid
            objectName: "pgnDatagrid"
            model: page.view.games

            // Later, when the rows have taken the height that goes with the new width.
            function revealSelection() { positionViewAtIndex(page.view.selectedIndex, ListView.Contain) }
            onWidthChanged: Qt.callLater(revealSelection)
            onHeightChanged: Qt.callLater(revealSelection)

            delegate: GameListItemRenderer {
                highlighted: index === page.view.selectedIndex
                onClicked: page.view.pgnDgChange(index)
            }

            // Later, when the list has its height and can be scrolled.
            Component.onCompleted: Qt.callLater(page.view.pgnDatagrid_updateCompleteHandler)
        }
    }
}
