import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// One table: a busy table's bill count, the age of its first bill and the sum of its bills; a
// free table's icon (in edit mode its edit chip); its name under a divider. A tap goes to the
// controller's tap rules.
Rectangle {
    id: root
    required property var table
    required property var areaId
    required property int position
    required property TableCtrl controller
    readonly property bool busy: (root.table.usingBills ?? []).length > 0
    // Worded when the tile is made; it does not tick.
    readonly property var lines: root.busy ? root.controller.tableTile(root.table.id) : ({})
    objectName: "tableTile_" + root.table.id
    implicitHeight: 118
    radius: 8
    color: root.busy ? Theme.surfaceAccentSoft : "white"
    border.color: root.busy ? Theme.appPrimaryColor : Theme.borderLightPrimary

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.controller.tapTable(root.areaId, root.table.id)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 4

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: root.objectName + "_busy"
                visible: root.busy
                anchors.fill: parent
                spacing: 2
                Repeater {
                    model: [
                        {name: "billCount", icon: Qt.resolvedUrl("icons/receipt.svg")},
                        {name: "age", icon: ""},
                        {name: "sum", icon: Qt.resolvedUrl("icons/money.svg")}
                    ]
                    delegate: RowLayout {
                        id: line
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 4
                        QORVIcon {
                            source: line.modelData.icon.length > 0 ? Qt.resolvedUrl(line.modelData.icon) : QORVAssets.icon("schedule")
                            color: Theme.appPrimaryColor
                            size: 14
                        }
                        Text {
                            objectName: root.objectName + "_" + line.modelData.name
                            Layout.fillWidth: true
                            text: root.lines[line.modelData.name] ?? ""
                            elide: Text.ElideRight
                            color: Theme.textBody
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                }
            }
            QORVIcon {
                objectName: root.objectName + "_icon"
                visible: !root.busy && !root.controller.isEditMode
                anchors.centerIn: parent
                source: root.controller.isGasBusiness ? Qt.resolvedUrl("icons/fuel.svg") : Qt.resolvedUrl("icons/table.svg")
                color: Theme.iconColor
                size: 36
            }
            Rectangle {
                objectName: root.objectName + "_editChip"
                visible: !root.busy && root.controller.isEditMode
                anchors.centerIn: parent
                width: chipRow.implicitWidth + 16
                height: 28
                radius: 14
                color: "white"
                border.color: Theme.appPrimaryColor
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    QORVIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("icons/edit.svg")
                        color: Theme.appPrimaryColor
                        size: 14
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("table_edit")
                        color: Theme.appPrimaryColor
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                }
                MouseArea {
                    objectName: root.objectName + "_editChip_tap"
                    anchors.fill: parent
                    onClicked: root.controller.openTableForm(root.areaId, root.table.id)
                }
            }
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.table.name ?? ""
            elide: Text.ElideRight
            color: Theme.textHeading
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }
}
