import QtQuick
import Qorv.Core

// The mark after a wide profit header, 24 wide: the arrow of the sort on the sorted column (up
// ascending, down descending), otherwise the neutral mark (its own for the product column).
Text {
    id: root
    property bool sorted: false
    property bool ascending: true
    property bool byName: false
    width: 24
    horizontalAlignment: Text.AlignHCenter
    text: root.sorted ? (root.ascending ? "↑" : "↓") : (root.byName ? "⇅" : "⇵")
    color: "white"
    font.family: Theme.fontFamily
    font.pixelSize: 16
    font.bold: true
}
