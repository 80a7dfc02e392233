import QtQuick
import QtQuick.Layouts
import Qorv.Core

// A row of a detail card: the grey label on the left (two fifths), the value on the right (three
// fifths, right-aligned, up to 10 lines).
RowLayout {
    id: root
    property string label
    property string value
    property bool bold: false
    property color labelColor: Theme.textSecondary
    property bool tabletLayout: false
    spacing: 8

    Text {
        objectName: root.objectName + "_label"
        Layout.preferredWidth: (root.width - root.spacing) * 2 / 5
        text: Tr.t(root.label)
        color: root.labelColor
        font.family: Theme.fontFamily
        font.pixelSize: root.tabletLayout ? 16 : 14
        font.weight: Font.Medium
        wrapMode: Text.Wrap
    }
    Text {
        objectName: root.objectName + "_value"
        Layout.preferredWidth: (root.width - root.spacing) * 3 / 5
        horizontalAlignment: Text.AlignRight
        text: root.value
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: root.tabletLayout ? 16 : 14
        font.weight: root.bold ? Font.Bold : Font.Normal
        wrapMode: Text.Wrap
        maximumLineCount: 10
        elide: Text.ElideRight
    }
}
