import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A text of the information card with its icon, at most two lines.
RowLayout {
    id: root
    objectName: "invoiceInfoText"
    property string icon
    property string text
    property bool alignRight: false
    spacing: 6
    layoutDirection: alignRight ? Qt.RightToLeft : Qt.LeftToRight

    QORVIcon {
        source: Qt.resolvedUrl(root.icon)
        color: Theme.textSecondary
        size: 18
    }
    Text {
        objectName: root.objectName + "_text"
        Layout.fillWidth: true
        horizontalAlignment: root.alignRight ? Text.AlignRight : Text.AlignLeft
        text: root.text
        color: Theme.textPrimary
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
}
