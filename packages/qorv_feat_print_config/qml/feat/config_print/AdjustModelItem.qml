pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// One row of the template: the group title above the store name, the order totals and the
// product columns; the print tick; the label, the fixed text, the hour switch of the bill time
// and the font size under it. A tap elsewhere on the row asks for its edit sheet. The row is read
// again whenever the controller says it changed.
Item {
    id: root
    objectName: "adjustModel_row_" + root.code

    required property AdjustModelCtrl controller
    required property int index
    property bool isLast: false

    signal editRequested(int index)

    property int revision: 0
    readonly property var row: {
        root.revision
        return root.controller.rowAt(root.index)
    }
    readonly property var detail: root.row && root.row.lastPrintConfigDetail ? root.row.lastPrintConfigDetail : null
    readonly property string code: root.detail ? root.detail.code : ""
    readonly property string name: root.row && root.row.name ? root.row.name : ""
    readonly property string content: root.detail && root.detail.content ? root.detail.content : ""
    readonly property bool printed: root.detail !== null && root.detail.isPrint === 1
    readonly property int fontSize: {
        root.revision
        return root.controller.fontSizeAt(root.index)
    }
    readonly property string groupKey: {
        root.revision
        return root.controller.groupTitleKeyAt(root.index)
    }

    implicitHeight: column.implicitHeight

    Connections {
        target: root.controller
        function onRowChanged(changed) {
            if (changed === root.index)
                root.revision++
        }
    }

    Column {
        id: column
        width: parent.width

        Text {
            objectName: root.objectName + "_group"
            visible: root.groupKey !== ""
            width: parent.width
            height: visible ? implicitHeight : 0
            leftPadding: 16
            rightPadding: 16
            topPadding: 16
            bottomPadding: 8
            text: root.groupKey !== "" ? Tr.t(root.groupKey).toUpperCase() : ""
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: Theme.appPrimaryColor
            elide: Text.ElideRight
        }

        Item {
            width: parent.width
            height: line.implicitHeight + 16

            // Under the tick and the switch, which take their own presses.
            MouseArea {
                objectName: root.objectName + "_tap"
                anchors.fill: parent
                onClicked: root.editRequested(root.index)
            }

            RowLayout {
                id: line
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 8

                QQC2.CheckBox {
                    objectName: root.objectName + "_print"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 56
                    checked: root.printed
                    Material.accent: Theme.appPrimaryColor
                    onToggled: {
                        const on = checked
                        checked = Qt.binding(() => root.printed)
                        root.controller.setPrintAt(root.index, on)
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    spacing: 4

                    Text {
                        objectName: root.objectName + "_name"
                        visible: root.name !== ""
                        Layout.fillWidth: true
                        text: root.name
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        color: Theme.textPrimary
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: root.objectName + "_content"
                        visible: root.content !== ""
                        Layout.fillWidth: true
                        text: root.content
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.textSecondary
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        maximumLineCount: 5
                        elide: Text.ElideRight
                    }
                    QORVItemSwitch {
                        objectName: "adjustModel_printHour"
                        visible: root.code === "InvTime"
                        Layout.fillWidth: true
                        Layout.leftMargin: -8
                        Layout.preferredHeight: visible ? implicitHeight : 0
                        title: "configPrint_printHour"
                        value: root.controller.printHour
                        onToggled: (on) => root.controller.printHour = on
                    }
                    Text {
                        objectName: root.objectName + "_fontSize"
                        Layout.fillWidth: true
                        text: Tr.t("configPrint_fontSize") + ": " + root.fontSize
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.textSecondary
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }

        // Indented under the label, as the list's rows are.
        QORVDivider {
            visible: !root.isLast
            x: 80
            width: parent.width - 80 - 8
        }
    }
}
