import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One read-only line: the label on the left, the content on the right aligned to the end, and a
// divider below.
ColumnLayout {
    id: root
    property string label
    property string content
    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Text {
            text: Tr.t(root.label)
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Text {
            objectName: root.objectName + "_content"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            text: root.content
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }
    QORVDivider {
        Layout.fillWidth: true
    }
}
