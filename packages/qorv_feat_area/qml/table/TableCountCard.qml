import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The count card: the free and the busy tables of the area shown (of all areas when none is).
Rectangle {
    id: root
    objectName: "tableCountCard"
    required property var controller
    implicitHeight: 56
    radius: 8
    color: "white"
    border.color: Theme.borderLightPrimary

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        Row {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            spacing: 6
            QORVIcon {
                anchors.verticalCenter: parent.verticalCenter
                source: Qt.resolvedUrl("icons/free.svg")
                color: Theme.success
                size: 22
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("table_emptyTable")
                color: Theme.textBody
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            Text {
                objectName: "tableCount_empty"
                anchors.verticalCenter: parent.verticalCenter
                text: String(root.controller.shownEmptyCount)
                color: Theme.success
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }
        QORVVerticalDivider {
            Layout.fillHeight: true
        }
        Row {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            spacing: 6
            QORVIcon {
                anchors.verticalCenter: parent.verticalCenter
                source: Qt.resolvedUrl("icons/busy.svg")
                color: Theme.warning
                size: 22
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("table_usedTable")
                color: Theme.textBody
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            Text {
                objectName: "tableCount_using"
                anchors.verticalCenter: parent.verticalCenter
                text: String(root.controller.shownUsingCount)
                color: Theme.warning
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }
    }
}
