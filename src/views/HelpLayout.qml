// The help callout. It drops from its button, end edge to end edge as far as there is room.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarvelo

Popup {
    id: callout

    required property HelpCallOut view

    component Link: AbstractButton {
        id: link

        Layout.fillWidth: true
        implicitHeight: Theme.touch
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.Link

        contentItem: PlainLabel {
            text: link.text
            color: Theme.accent
            font.underline: true
            opacity: link.down ? 0.6 : 1
        }
    }

    x: parent.width - width
    y: parent.height + 10
    width: 304
    margins: Theme.gap
    padding: 16
    modal: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: Theme.radius
        color: Theme.bar
        border.color: Theme.pressed
    }
    T.Overlay.modal: Rectangle {
        color: "#80000000"
    }
    contentItem: ColumnLayout {
        spacing: 0

        PlainLabel {
            text: "About Tarvelo"
            font.pixelSize: Theme.titleFont
            font.weight: Font.DemiBold
        }
        PlainLabel {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 4
            text: "Put your .pgn files in the documents folder and open one. Swipe the board to "
                  + "step through a game. Twist two fingers on it to see it from the other side."
                  + (callout.view.isDesktop ? " Or step with the arrow keys, and turn it with R." : "")
            color: Theme.mutedText
            font.pixelSize: Theme.smallFont
            wrapMode: Text.Wrap
        }
        Link {
            objectName: "siteLink"
            text: callout.view.siteName
            onClicked: callout.view.onSiteClick()
        }
        Link {
            objectName: "mailLink"
            text: callout.view.mailName
            onClicked: callout.view.onMailClick()
        }
        RowLayout {
            Layout.topMargin: 6
            spacing: Theme.gap

            TextButton {
                objectName: "storeButton"
                Layout.fillWidth: true
                text: "Get the full edition"
                primary: true
                onClicked: callout.view.getOvraClick()
            }
            TextButton {
                objectName: "closeButton"
                text: "Close"
                onClicked: callout.close()
            }
        }
    }
}
