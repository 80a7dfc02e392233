pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// "Chỉnh sửa hoá đơn": the customer (with "Chọn khách hàng"), the arising date (with its
// calendar), the payment method (with "Thay đổi") and the three money fields, then "Cập nhật".
// Leaving asks "Chưa lưu thay đổi, bạn chắc chắn muốn thoát?".
FocusScope {
    id: root
    objectName: "invoiceEditPage"
    required property InvoicesEditCtrl controller
    property var routeEntry: null

    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    QORVBackButton {
        objectName: "invoiceEdit_backGuard"
        anchors.fill: parent
        focus: true
        content: "invoiceEdit_staffGetBackNoti"

        BaseGetWidget {
            anchors.fill: parent
            controller: root.controller

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                QORVBackgroundAppBar {
                    objectName: "invoiceEdit_appBar"
                    Layout.fillWidth: true
                    title: "invoiceEdit_editInvoice"
                }

                QQC2.ScrollView {
                    id: scroll
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: availableWidth
                    clip: true

                    QORVCardBase {
                        objectName: "invoiceEdit_card"
                        x: 8
                        y: 8
                        width: scroll.availableWidth - 16
                        implicitHeight: form.implicitHeight + 24
                        getShadow: false

                        ColumnLayout {
                            id: form
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 12

                            // 1. The customer.
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                QORVIcon {
                                    source: Qt.resolvedUrl("icons/person.svg")
                                    color: Theme.textSecondary
                                    size: 20
                                }
                                Text {
                                    objectName: "invoiceEdit_customerName"
                                    Layout.fillWidth: true
                                    text: root.controller.customerName
                                    color: Theme.textPrimary
                                    elide: Text.ElideRight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 15
                                    font.weight: Font.Bold
                                }
                                InvoiceEditTextButton {
                                    objectName: "invoiceEdit_selectCustomer"
                                    text: "invoiceEdit_selectCustommer"
                                    onTap: root.controller.getCustomerItem()
                                }
                            }
                            QORVDivider { Layout.fillWidth: true }

                            // 2. The arising date.
                            RowLayout {
                                Layout.fillWidth: true
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Text {
                                        text: Tr.t("invoiceEdit_arisingDate")
                                        color: Theme.textSecondary
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 13
                                    }
                                    Text {
                                        objectName: "invoiceEdit_arisingDate"
                                        text: root.controller.arisingDate
                                        color: Theme.textPrimary
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 15
                                        font.weight: Font.Bold
                                    }
                                }
                                Item {
                                    objectName: "invoiceEdit_pickDate"
                                    implicitWidth: 40
                                    implicitHeight: 40
                                    QORVIcon {
                                        anchors.centerIn: parent
                                        source: Qt.resolvedUrl("icons/calendar.svg")
                                        color: Theme.appPrimaryColor
                                        size: 22
                                    }
                                    MouseArea {
                                        objectName: "invoiceEdit_pickDate_tap"
                                        anchors.fill: parent
                                        onClicked: root.controller.pickArisingDate()
                                    }
                                }
                            }
                            QORVDivider { Layout.fillWidth: true }

                            // 3. The payment method.
                            RowLayout {
                                Layout.fillWidth: true
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Text {
                                        text: Tr.t("invoiceEdit_paymentMethod")
                                        color: Theme.textSecondary
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 13
                                    }
                                    Text {
                                        objectName: "invoiceEdit_paymentMethod"
                                        Layout.fillWidth: true
                                        text: root.controller.paymentMethodText
                                        color: Theme.textPrimary
                                        elide: Text.ElideRight
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 15
                                        font.weight: Font.Bold
                                    }
                                }
                                InvoiceEditTextButton {
                                    objectName: "invoiceEdit_changeMethod"
                                    text: "invoiceEdit_registerChangedAcc"
                                    onTap: root.controller.openPaymentMethod()
                                }
                            }
                            QORVDivider { Layout.fillWidth: true }

                            // 4. The money fields.
                            InvoiceMoneyField {
                                objectName: "invoiceEdit_totalPreTax"
                                Layout.fillWidth: true
                                label: "invoiceEdit_totalPreTax"
                                value: root.controller.totalPreTax
                                onValueEdited: (text) => root.controller.totalPreTax = text
                            }
                            InvoiceMoneyField {
                                objectName: "invoiceEdit_vatAmount"
                                Layout.fillWidth: true
                                label: "invoiceEdit_previewTotalVatAmount"
                                value: root.controller.vatAmount
                                onValueEdited: (text) => root.controller.vatAmount = text
                            }
                            InvoiceMoneyField {
                                objectName: "invoiceEdit_totalAmount"
                                Layout.fillWidth: true
                                label: "invoiceEdit_finalMoney"
                                value: root.controller.totalAmount
                                onValueEdited: (text) => root.controller.totalAmount = text
                            }
                        }
                    }
                }

                QORVElevatedButton {
                    objectName: "invoiceEdit_update"
                    Layout.fillWidth: true
                    Layout.margins: 8
                    Layout.preferredHeight: 44
                    text: "invoiceEdit_update"
                    color: Theme.appPrimaryColor
                    isLoading: root.controller.isSaving
                    onPressed: root.controller.editInvoice()
                }
            }
        }
    }
}
