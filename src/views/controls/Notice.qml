// Tells the user what to do next.
import QtQuick
import QtQuick.Layouts
import Tarvelo

PlainLabel {
    objectName: "noticeLbl"
    Layout.fillWidth: true
    Layout.minimumHeight: Theme.touch
    leftPadding: 4
    wrapMode: Text.Wrap
}
