// The only thing that shows text. Names and comments come from strangers' files, and Qt's own
// controls would take them for markup and fetch the pictures that they name.
import QtQuick
import Tarvelo

Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.pixelSize: Theme.font
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
