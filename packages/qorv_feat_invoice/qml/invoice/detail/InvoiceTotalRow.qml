import QtQuick
import QtQuick.Layouts
import Qorv.Core

// A row of the totals: the label on the left, the money text in its colour on the right.
RowLayout {
    id: root
    objectName: "invoiceTotalRow"
    property string label
    property string value
    property color valueColor: Theme.textPrimary
    spacing: 8
    implicitHeight: 36

    Text {
        objectName: root.objectName + "_label"
        Layout.leftMargin: 8
        Layout.fillWidth: true
        text: Tr.t(root.label)
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
    Text {
        objectName: root.objectName + "_value"
        Layout.rightMargin: 8
        text: root.value
        color: root.valueColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.Bold
    }
}
