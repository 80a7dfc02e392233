import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The header of one bill day: "Ngày dd/MM/yyyy" and, at the right, the day's count of rows.
Item {
    id: root
    property string dayText
    property int dayCount: 0
    property real topGap: 12

    implicitHeight: root.visible ? row.implicitHeight + root.topGap + 8 : 0

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.topGap
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 6
        QORVIcon {
            source: Qt.resolvedUrl("icons/calendar.svg")
            color: Theme.textBody
            size: 18
        }
        Text {
            objectName: root.objectName + "_day"
            Layout.fillWidth: true
            text: Tr.t("invoice_day") + " " + root.dayText
            color: Theme.textBody
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            objectName: root.objectName + "_count"
            text: "(" + root.dayCount + ")"
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
    }
}
