import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A card of the detail: its icon and title, then its rows.
QORVCardBase {
    id: root
    property url icon
    property string title
    default property alias rows: column.data

    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            QORVIcon {
                source: root.icon
                color: Theme.appPrimaryColor
                size: 22
            }
            Text {
                Layout.fillWidth: true
                text: Tr.t(root.title)
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }
    }
}
