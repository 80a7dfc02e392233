pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The Bluetooth step of the printer wizard: the scan button, then the devices found in the order
// found (the one tapped outlined), or a line saying that none was found.
Item {
    id: root
    objectName: "stepBluetooth"

    required property ScanBluetoothCtrl controller

    QORVButtonWithIcon {
        id: scanButton
        objectName: "stepBluetooth_scan"
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        // 40 high inside the button's own 8 of padding.
        height: 56
        icon: QORVAssets.icon("refresh")
        title: "printerSetting_pressToScanPrinter"
        onTap: root.controller.rescan()
    }

    ListView {
        id: list
        objectName: "stepBluetooth_list"
        anchors.top: scanButton.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        visible: count > 0
        model: root.controller.items
        spacing: 0
        delegate: Item {
            id: row
            required property int index
            required property var record
            width: ListView.view.width
            height: 64
            QORVContainerBorder {
                objectName: "stepBluetooth_item" + row.index
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 4
                anchors.bottomMargin: 4
                color: "white"
                tappable: true
                readonly property bool selected: root.controller.selectedRow === row.index
                borderColor: selected ? Theme.primaryDark : "white"
                border.width: selected ? 2 : 1
                onTap: root.controller.tapItem(row.index)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 12
                    QORVIcon {
                        glyph: "bluetooth"
                        color: Theme.appPrimaryColor
                    }
                    Text {
                        objectName: "stepBluetooth_name" + row.index
                        Layout.fillWidth: true
                        text: row.record.name
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: Theme.textPrimary
                        elide: Text.ElideRight
                    }
                }
            }
            QORVDivider {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: row.index < list.count - 1
            }
        }
    }

    Text {
        objectName: "stepBluetooth_empty"
        visible: list.count === 0
        anchors.centerIn: parent
        text: Tr.t("printerSetting_printerNotFound")
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.textSecondary
    }
}
