// The home screen: the files found, and the advert beneath them.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvelo

ScreenPage {
    id: page

    required property TarveloHomeView view

    title: "Tarvelo"
    navigation: IconButton {
        id: calloutB
        objectName: "calloutB"
        text: "Help"
        iconFile: "help_icon2.png"
        onClicked: page.view.onHelp()

        HelpLayout {
            id: help
            view: page.view.help
        }
    }
    actions: [
        Spinner {
            visible: page.view.busy
        },
        IconButton {
            objectName: "refreshBtn"
            text: "Refresh"
            iconFile: "reload_icon.png"
            onClicked: page.view.onRefresh()
        },
        TextButton {
            objectName: "viewButton"
            text: "Open"
            iconFile: "open_icon.png"
            primary: true
            enabled: page.view.canOpen
            onClicked: page.view.viewButtonClick()
        }
    ]

    Connections {
        target: page.view
        function onHelpOpened() { help.open() }
    }

    ReadingColumn {
        Notice {
            text: page.view.notice
        }

        ListCard {
            objectName: "pgnList"
            model: page.view.fileNames

            delegate: ListRow {
                id: row

                required property string modelData

                height: 56
                highlighted: index === page.view.selectedIndex
                Accessible.name: modelData
                onClicked: page.view.pgnListChange(index)

                contentItem: RowLayout {
                    spacing: 12

                    Icon {
                        file: "file.svg"
                        opacity: 0.7
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        text: row.modelData
                        elide: Text.ElideMiddle
                    }
                }
            }
        }

        Advert {
            objectName: "advert"
            Layout.fillWidth: true
            compact: page.height < 480
            onClicked: page.view.onAdClick()
        }
    }
}
