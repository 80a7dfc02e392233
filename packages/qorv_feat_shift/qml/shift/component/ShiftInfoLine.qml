import QtQuick
import QtQuick.Layouts
import Qorv.Core

// One line of a shift: the label on the left in small grey text, the value on the right, bold;
// with `boldValue` the value is one size larger and dark blue.
RowLayout {
    id: root
    property string label
    property string value
    property bool boldValue: false
    spacing: 8

    Text {
        Layout.preferredWidth: implicitWidth
        text: Tr.t(root.label)
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 13
        elide: Text.ElideRight
    }
    Text {
        objectName: root.objectName + "_value"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        text: root.value
        color: root.boldValue ? Theme.primaryDark : Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: root.boldValue ? 15 : 14
        font.bold: true
        elide: Text.ElideRight
    }
}
