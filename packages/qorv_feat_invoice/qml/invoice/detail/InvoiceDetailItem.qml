import QtQuick
import QtQuick.Layouts
import Qorv.Core

// An item of the status card: the label on the left, the value in bold on the right, at most
// two lines.
RowLayout {
    id: root
    objectName: "invoiceDetailItem"
    property string label
    property string value
    spacing: 4

    Text {
        objectName: root.objectName + "_label"
        text: Tr.t(root.label)
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }
    Text {
        objectName: root.objectName + "_value"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        text: root.value
        color: Theme.textPrimary
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.Bold
    }
}
