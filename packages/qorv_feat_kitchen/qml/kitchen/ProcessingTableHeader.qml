import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The header of a table group (the by-table view): the table's icon and name (an order without a
// table reads as taken away), the group's total quantity and, at the right end, the whole-table
// button.
Item {
    id: root
    required property var group
    // A row being removed has no group any more: its last bindings read nothing.
    readonly property var shown: root.group ? root.group : ({})

    signal completeTable()

    implicitHeight: row.implicitHeight + 8

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        QORVIcon {
            Layout.alignment: Qt.AlignVCenter
            size: 22
            source: QORVAssets.url("packages/qorv_assets/icon_figma/material-symbols_table-restaurant.svg")
            color: Theme.appPrimaryColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                // The table, or "Mang về" for the group of an order without one.
                text: (root.shown.orderText ?? "")
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.appPrimaryColor
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
            }
            Text {
                objectName: root.objectName + "_quantity"
                Layout.fillWidth: true
                text: Tr.t("processing_quantity") + ": " + (root.shown.totalQuantityText ?? "")
                color: Theme.textDefault
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        Rectangle {
            objectName: root.objectName + "_completeTable"
            readonly property string text: (root.shown.completeTableText ?? "")
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: label.implicitWidth + 24
            implicitHeight: 34
            radius: 6
            color: "transparent"
            border.color: Theme.appPrimaryColor
            Text {
                id: label
                anchors.centerIn: parent
                text: (root.shown.completeTableText ?? "")
                color: Theme.appPrimaryColor
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.completeTable()
            }
        }
    }
}
