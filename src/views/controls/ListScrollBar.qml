// A slim scroll bar that shows whenever there is more to see.
import QtQuick
import QtQuick.Controls.Basic
import Tarvelo

ScrollBar {
    id: bar

    policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    minimumSize: Math.min(0.5, Theme.touch / height)
    padding: 4

    background: null
    contentItem: Rectangle {
        implicitWidth: 4
        radius: 2
        color: bar.pressed ? Theme.accent : Theme.mutedText
        opacity: bar.active ? 0.9 : 0.4
    }
}
