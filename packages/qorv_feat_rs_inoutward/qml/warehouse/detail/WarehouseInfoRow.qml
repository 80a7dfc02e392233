import QtQuick
import Qorv.Core

// A row of a detail card: the grey label on the left (two fifths), the value on the right (three
// fifths, right-aligned, up to 10 lines).
Item {
    id: root
    property string label
    property string value
    property bool bold: false
    property color labelColor: Theme.textSecondary
    property bool tabletLayout: false
    readonly property real gap: 8

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    Text {
        id: labelText
        objectName: root.objectName + "_label"
        width: (root.width - root.gap) * 2 / 5
        text: Tr.t(root.label)
        color: root.labelColor
        font.family: Theme.fontFamily
        font.pixelSize: root.tabletLayout ? 16 : 14
        font.weight: Font.Medium
        wrapMode: Text.Wrap
    }
    Text {
        id: valueText
        objectName: root.objectName + "_value"
        x: labelText.width + root.gap
        width: root.width - x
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
