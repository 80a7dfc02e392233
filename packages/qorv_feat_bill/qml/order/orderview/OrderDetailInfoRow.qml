import QtQuick
import QtQuick.Layouts
import Qorv.Core

// A label at the left and its value at the right, on one line of a bill detail card.
RowLayout {
    id: root
    property string label
    property string value
    property bool bold: false
    property color valueColor: Theme.textPrimary

    spacing: 8
    Text {
        objectName: root.objectName + "_label"
        Layout.fillWidth: true
        text: root.label
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: root.bold ? Font.Bold : Font.Normal
        elide: Text.ElideRight
    }
    Text {
        objectName: root.objectName + "_value"
        text: root.value
        horizontalAlignment: Text.AlignRight
        color: root.valueColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: root.bold ? Font.Bold : Font.Medium
    }
}
