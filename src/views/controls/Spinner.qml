// The busy indicator.
import QtQuick
import QtQuick.Controls.Basic
import Tarvelo

BusyIndicator {
    objectName: "bi"
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    running: visible
    palette.dark: Theme.accent
    Accessible.name: "Busy"
}
