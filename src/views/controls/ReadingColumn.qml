// A screen's content in one column, kept to a width that reads well.
import QtQuick
import QtQuick.Layouts
import Tarvelo

ColumnLayout {
    anchors.centerIn: parent
    width: Math.min(parent.width - 3 * Theme.gap, 960)
    height: parent.height - 3 * Theme.gap
    spacing: Theme.gap
}
