// The window. All sizes in the layouts are Qt's device-independent units, 160 to the inch on a phone.
import QtQuick
import QtQuick.Controls.Basic
import Tarvelo

ApplicationWindow {
    id: window

    required property MainWindow screens

    title: "Tarvelo"
    width: 1024
    height: 600
    minimumWidth: 320
    minimumHeight: 320
    color: Theme.background
    visible: true

    Loader {
        id: screen
        anchors.fill: parent
        focus: true
    }
    Connections {
        target: window.screens
        function onScreenBuilt(layout, view) { screen.setSource(layout, { view }) }
    }
}
