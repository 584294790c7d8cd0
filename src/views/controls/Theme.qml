// The colours and measures that all screens share.
pragma Singleton
import QtQuick

QtObject {
    readonly property color background: "#414141"
    readonly property color bar: "#2C2C2E"
    readonly property color surface: "#353537"
    readonly property color stripe: "#313133"
    readonly property color raised: "#505054"
    readonly property color pressed: "#626267"
    readonly property color selection: "#54492F"
    readonly property color lightSurface: "#F3EFE6"
    readonly property color accent: "#F2B84B"
    readonly property color disabled: "#A4A4A9" // in place of the accent
    readonly property color ink: "#2B3856"
    readonly property color text: "#F5F5F5"
    readonly property color mutedText: "#BDBDC2"

    readonly property int smallFont: 13
    readonly property int font: 15
    readonly property int titleFont: 18

    readonly property int touch: 44 // the least size of anything that is tapped
    readonly property int gap: 8
    readonly property int radius: 10
}
