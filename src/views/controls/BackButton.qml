// The title bar's back button, and the device's back key with it. On a desktop that is Esc.
import QtQuick
import Tarvelo

IconButton {
    id: button

    signal backKey

    objectName: "backButton"
    text: "Back"
    iconFile: "back.svg"

    Shortcut {
        sequences: ["Back", "Esc"]
        autoRepeat: false
        onActivated: button.backKey()
    }
}
