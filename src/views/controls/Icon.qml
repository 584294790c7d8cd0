// One of the packaged icons.
import QtQuick

Item {
    id: icon

    property string file

    implicitWidth: 24
    implicitHeight: 24

    Image {
        anchors.centerIn: parent
        width: 24
        height: 24
        source: icon.file ? "qrc:/assets/icons/" + icon.file : ""
        sourceSize.width: width * Screen.devicePixelRatio
    }
}
