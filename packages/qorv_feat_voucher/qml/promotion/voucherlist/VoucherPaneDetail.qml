import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// A promotion read-only in the right half of the tablet list: its information lines and the rows
// of each tier, with the edit button ("Chỉnh sửa") that turns the half into its edit form.
Item {
    id: root
    objectName: "voucherPaneDetail"
    required property VoucherDetailController controller

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        QORVCardBase {
            Layout.fillWidth: true
            Layout.fillHeight: true
            getShadow: false
            colorBorder: Theme.border
            ListView {
                id: lines
                objectName: "voucherPaneDetail_lines"
                anchors.fill: parent
                anchors.margins: 12
                clip: true
                spacing: 4
                model: root.controller.detailLines
                delegate: QORVMultiInforLine {
                    required property var modelData
                    width: lines.width
                    padding: 4
                    label: modelData.label
                    value: modelData.value
                }
                footer: Column {
                    width: lines.width
                    spacing: 8
                    topPadding: 12
                    Text {
                        width: parent.width
                        visible: root.controller.conditionCards.length > 0
                        text: root.controller.conditionHeading
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                    }
                    Repeater {
                        model: root.controller.conditionCards
                        delegate: QORVCardBase {
                            id: tierCard
                            required property var modelData
                            width: lines.width
                            height: tierRows.implicitHeight + 16
                            getShadow: false
                            colorBorder: Theme.border
                            Column {
                                id: tierRows
                                x: 8
                                y: 8
                                width: parent.width - 16
                                Repeater {
                                    model: tierCard.modelData
                                    delegate: QORVMultiInforLine {
                                        required property var modelData
                                        width: tierRows.width
                                        padding: 4
                                        label: modelData.label
                                        value: modelData.value
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        QORVBackConfirmButton {
            objectName: "voucherPaneDetail_edit"
            Layout.fillWidth: true
            isShowSkip: false
            applyText: "table_edit"
            onApply: root.controller.edit()
        }
    }
}
