import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The bill filter "Bộ lọc", opened by its address with no property: "Thời gian" with its "Xóa"
// link, the grey box of the from day, the to day and "Tùy chọn", then "Bỏ lọc" / "Áp dụng".
// Everything goes to its controller, made for this opening, which closes the sheet with the
// list's new query.
QORVBottomSheet {
    id: root
    objectName: "filterBillPage"

    readonly property FilterBillCtrl ctrl: holder.controller

    isMiniSize: true
    isFitContent: true

    FilterBillHolder {
        id: holder
        sheetId: root.sheetId
        onCloseRequested: (result) => root.close(result)
    }

    Loader {
        objectName: "filterBill_body"
        width: parent.width
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            spacing: 12

            // 1. "Thời gian" and the clearing link.
            Item {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.preferredHeight: 28
                Text {
                    objectName: "filterBill_timeText"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.t("bills_timeText")
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                    color: Theme.appPrimaryColor
                }
                QORVBaseOnAction {
                    objectName: "filterBill_delete"
                    visible: root.ctrl.hasPeriod
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: Tr.t("bills_delete")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.appPrimaryColor
                    }
                    onTap: root.ctrl.clearPeriod()
                }
            }

            // 2. The grey box: from day, to day, "Tùy chọn".
            Rectangle {
                objectName: "filterBill_box"
                Layout.fillWidth: true
                Layout.preferredHeight: root.ctrl.periodBoxHeight
                radius: 10
                color: Theme.scaffoldBackgroundColor
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: 0
                    ButtonDateOption {
                        objectName: "filterBill_from"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        label: "bills_fromDateText"
                    // The label and the day in the middle of the box.
                    topPadding: Math.max(8, (height - implicitContentHeight) / 2)
                        dateText: root.ctrl.fromDate
                        onTriggered: root.ctrl.pickFromDate()
                    }
                    QORVVerticalDivider {
                        Layout.fillHeight: true
                        Layout.topMargin: 12
                        Layout.bottomMargin: 12
                    }
                    ButtonDateOption {
                        objectName: "filterBill_to"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        label: "bills_toDateText"
                    // The label and the day in the middle of the box.
                    topPadding: Math.max(8, (height - implicitContentHeight) / 2)
                        dateText: root.ctrl.toDate
                        onTriggered: root.ctrl.pickToDate()
                    }
                    QORVVerticalDivider {
                        Layout.fillHeight: true
                        Layout.topMargin: 12
                        Layout.bottomMargin: 12
                    }
                    QQC2.AbstractButton {
                        id: optional
                        objectName: "filterBill_optional"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        focusPolicy: Qt.StrongFocus
                        background: Rectangle {
                            radius: 4
                            color: optional.down ? Theme.stateLayer : "transparent"
                        }
                        contentItem: Text {
                            text: Tr.t("bills_optional")
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            color: Theme.appPrimaryColor
                        }
                        onClicked: {
                            if (TapGuard.accept(optional))
                                root.ctrl.pickPeriod()
                        }
                    }
                }
            }

            QORVBackConfirmButton {
                objectName: "filterBill_buttons"
                Layout.fillWidth: true
                // The phone's bottom edge; the floating sheet keeps its own margin.
                Layout.bottomMargin: root.geometry.floating ? 0 : 12
                skipText: "bills_removeFilterText"
                applyText: "bills_applyText"
                skipCloses: false
                onSkip: root.ctrl.removeFilter()
                onApply: root.ctrl.apply()
            }
        }
    }
}
