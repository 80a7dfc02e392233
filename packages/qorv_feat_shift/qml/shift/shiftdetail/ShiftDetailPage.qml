import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Shift

// "Chi tiết ca": the shown shift's card (person, working hours and state, cash figures), its
// amounts (sales, other payments, other receipts) and its note; "Kết ca" under the scrolling
// content while the shift runs. Without a shift: "Nhấn vào ca làm việc để xem chi tiết". The
// phone's "/shiftDetail" and the wide shift list's right pane.
Rectangle {
    id: root
    objectName: "shiftDetailPage"
    required property ShiftDetailCtrl controller
    property var routeEntry: null
    readonly property var shift: root.controller.shift
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "shiftDetail_appBar"
            Layout.fillWidth: true
            title: "shift_shiftDetail"
            backButton: !root.controller.isTabletLayout
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "shiftDetail_hint"
                visible: !root.controller.hasShift && !root.controller.isLoading
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Tr.t("shift_clickShiftToSeeDetail")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
            QQC2.BusyIndicator {
                objectName: "shiftDetail_loading"
                anchors.centerIn: parent
                visible: root.controller.isLoading
                running: visible
            }
            Flickable {
                objectName: "shiftDetail_content"
                anchors.fill: parent
                visible: root.controller.hasShift && !root.controller.isLoading
                clip: true
                contentHeight: cards.implicitHeight + 24
                ColumnLayout {
                    id: cards
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 12

                    QORVCardBase {
                        Layout.fillWidth: true
                        implicitHeight: shiftCard.implicitHeight + 24
                        ColumnLayout {
                            id: shiftCard
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8
                            ShiftInfoLine {
                                objectName: "shiftDetail_person"
                                Layout.fillWidth: true
                                label: root.shift.personLabel ?? ""
                                value: root.shift.employeeName ?? ""
                                boldValue: true
                            }
                            QORVDivider {
                                Layout.fillWidth: true
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                ShiftInfoLine {
                                    objectName: "shiftDetail_working"
                                    Layout.fillWidth: true
                                    label: "shift_workingHours"
                                    value: root.shift.working ?? ""
                                }
                                ShiftStatusBadge {
                                    objectName: "shiftDetail_status"
                                    finished: root.shift.finished === true
                                }
                            }
                            ShiftInfoLine {
                                objectName: "shiftDetail_opening"
                                Layout.fillWidth: true
                                label: "shift_openingCash"
                                value: root.shift.openingCash ?? ""
                            }
                            ShiftInfoLine {
                                objectName: "shiftDetail_closing"
                                Layout.fillWidth: true
                                visible: root.shift.hasClosingCash === true
                                label: "shift_closingCash"
                                value: root.shift.closingCash ?? ""
                            }
                            ShiftInfoLine {
                                objectName: "shiftDetail_expected"
                                Layout.fillWidth: true
                                visible: root.shift.hasExpectedCash === true
                                label: "shift_expectedCash"
                                value: root.shift.expectedCash ?? ""
                            }
                            ShiftInfoLine {
                                objectName: "shiftDetail_variance"
                                Layout.fillWidth: true
                                visible: root.shift.hasCashVariance === true
                                label: "shift_cashVariance"
                                value: root.shift.cashVariance ?? ""
                            }
                        }
                    }
                    QORVCardBase {
                        Layout.fillWidth: true
                        implicitHeight: amounts.implicitHeight + 24
                        ColumnLayout {
                            id: amounts
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8
                            Text {
                                text: Tr.t("shift_shiftDetail")
                                color: Theme.textHeading
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.bold: true
                            }
                            ShiftInfoLine {
                                objectName: "shiftDetail_receipt"
                                Layout.fillWidth: true
                                label: "shift_receiptAmount"
                                value: root.shift.receiveAmount ?? ""
                            }
                            ShiftInfoLine {
                                objectName: "shiftDetail_otherPayment"
                                Layout.fillWidth: true
                                label: "shift_otherPaymentAmount"
                                value: root.shift.otherPaymentAmount ?? ""
                            }
                            ShiftInfoLine {
                                objectName: "shiftDetail_otherReceipt"
                                Layout.fillWidth: true
                                label: "shift_otherReceiptAmount"
                                value: root.shift.otherReceiptAmount ?? ""
                            }
                        }
                    }
                    QORVCardBase {
                        Layout.fillWidth: true
                        implicitHeight: noteCard.implicitHeight + 24
                        ColumnLayout {
                            id: noteCard
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8
                            Text {
                                text: Tr.t("shift_shiftNote")
                                color: Theme.textHeading
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.bold: true
                            }
                            QQC2.TextField {
                                objectName: "shiftDetail_note"
                                Layout.fillWidth: true
                                readOnly: true
                                text: root.controller.note
                                placeholderText: Tr.t("shift_shiftNoteHint")
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                            }
                        }
                    }
                }
            }
        }
        ShiftCloseButton {
            objectName: "shiftDetail_close"
            Layout.fillWidth: true
            Layout.margins: 12
            visible: root.controller.showCloseButton
            onPressed: root.controller.tapCloseShift()
        }
    }
}
