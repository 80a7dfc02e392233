import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A date field of the filter: its label above a box that shows the day (empty when not set) and
// a calendar icon. It takes no keyboard focus; a tap opens the picker.
ColumnLayout {
    id: root
    property string label
    property string value
    signal tap()
    spacing: 4

    Text {
        text: Tr.t(root.label)
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }
    QORVBaseOnAction {
        objectName: root.objectName + "_field"
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        onTap: root.tap()
        Rectangle {
            width: parent.width
            height: 40
            radius: 8
            color: Theme.fieldSurface
            border.width: 1
            border.color: Theme.fieldBorder
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 8
                Text {
                    objectName: root.objectName + "_value"
                    Layout.fillWidth: true
                    text: root.value
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                QORVIcon {
                    source: Qt.resolvedUrl("../list/icons/calendar.svg")
                    color: Theme.textSecondary
                    size: 18
                }
            }
        }
    }
}
