pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// One electronic invoice: its publishing error, its two statuses with the pattern, number and
// tax codes, the customer card, the lines and the totals, and the two buttons that fit its
// progress. The phone's own page (with the blue app bar), or the right pane of the wide invoice
// list (which supplies the title). A load that fails says why, with a retry.
FocusScope {
    id: root
    objectName: "invoiceDetailPage"
    required property InvoicesDetailCtrl controller
    property var routeEntry: null

    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            QORVBackgroundAppBar {
                objectName: "invoiceDetail_appBar"
                visible: !root.controller.isTabletLayout
                Layout.fillWidth: true
                title: "invoice_billDetailTitleInv"
            }

            QORVLoadFailed {
                objectName: "invoiceDetail_loadFailed"
                visible: root.controller.loadFailed && !root.controller.hasInvoice
                Layout.fillWidth: true
                Layout.fillHeight: true
                message: root.controller.loadError
                retrying: root.controller.isLoading
                onRetry: root.controller.retry()
            }

            QQC2.ScrollView {
                id: scroll
                objectName: "invoiceDetail_body"
                visible: root.controller.hasInvoice
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                clip: true

                ColumnLayout {
                    width: scroll.availableWidth
                    spacing: 8

                    Item { implicitHeight: 0 }

                    // 1. The publishing error.
                    QORVCardBase {
                        objectName: "invoiceDetail_errorCard"
                        visible: (root.controller.invoice.errorPublish || "") !== ""
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        implicitHeight: errorText.implicitHeight + 16
                        getShadow: false
                        Text {
                            id: errorText
                            objectName: "invoiceDetail_errorPublish"
                            x: 8
                            y: 8
                            width: parent.width - 16
                            text: root.controller.invoice.errorPublish || ""
                            color: Theme.error
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                    }

                    // 2. The statuses, pattern, number and tax codes.
                    QORVCardBase {
                        objectName: "invoiceDetail_statusCard"
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        implicitHeight: statusColumn.implicitHeight + 16
                        getShadow: false
                        ColumnLayout {
                            id: statusColumn
                            x: 8
                            y: 8
                            width: parent.width - 16
                            spacing: 6
                            RowLayout {
                                Layout.alignment: Qt.AlignHCenter
                                spacing: 8
                                InvoiceBadge {
                                    objectName: "invoiceDetail_status"
                                    badge: root.controller.statusBadge
                                }
                                InvoiceBadge {
                                    objectName: "invoiceDetail_taxCheckStatus"
                                    visible: root.controller.taxCheckBadge.key !== undefined
                                    badge: root.controller.taxCheckBadge
                                }
                            }
                            QORVDivider { Layout.fillWidth: true }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                InvoiceDetailItem {
                                    objectName: "invoiceDetail_pattern"
                                    Layout.fillWidth: true
                                    label: "invoice_pattern"
                                    value: root.controller.invoice.pattern || ""
                                }
                                InvoiceDetailItem {
                                    objectName: "invoiceDetail_no"
                                    visible: root.controller.showNo
                                    Layout.fillWidth: true
                                    label: "invoice_filterNoInvoiceEmpty"
                                    value: root.controller.noText
                                }
                            }
                            InvoiceDetailItem {
                                objectName: "invoiceDetail_taxAuthorityCode"
                                Layout.fillWidth: true
                                label: "invoice_previewTaxAuthorityCode"
                                value: root.controller.invoice.taxAuthorityCode || ""
                            }
                            InvoiceDetailItem {
                                objectName: "invoiceDetail_taxError"
                                visible: (root.controller.invoice.taxErrorMessage || "") !== ""
                                Layout.fillWidth: true
                                label: "invoice_reasonError"
                                value: root.controller.invoice.taxErrorMessage || ""
                            }
                        }
                    }

                    // 3. The customer, payment method, bill and date.
                    QORVCardBase {
                        objectName: "invoiceDetail_infoCard"
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        implicitHeight: infoColumn.implicitHeight + 16
                        getShadow: false
                        ColumnLayout {
                            id: infoColumn
                            x: 8
                            y: 8
                            width: parent.width - 16
                            spacing: 6
                            RowLayout {
                                Layout.fillWidth: true
                                InvoiceInfoText {
                                    objectName: "invoiceDetail_customerName"
                                    Layout.fillWidth: true
                                    icon: "icons/person.svg"
                                    text: root.controller.invoice.customerName || ""
                                }
                                InvoiceInfoText {
                                    objectName: "invoiceDetail_paymentMethod"
                                    Layout.fillWidth: true
                                    icon: "icons/money.svg"
                                    text: root.controller.invoice.paymentMethod || ""
                                    alignRight: true
                                }
                            }
                            QORVDivider { Layout.fillWidth: true }
                            RowLayout {
                                Layout.fillWidth: true
                                InvoiceInfoText {
                                    objectName: "invoiceDetail_billCode"
                                    Layout.fillWidth: true
                                    icon: "icons/receipt.svg"
                                    text: root.controller.invoice.billCode || ""
                                }
                                InvoiceInfoText {
                                    objectName: "invoiceDetail_arisingDate"
                                    Layout.fillWidth: true
                                    icon: "icons/calendar.svg"
                                    text: root.controller.invoice.arisingDate || ""
                                    alignRight: true
                                }
                            }
                        }
                    }

                    // 4. The lines (the default lines left out).
                    QORVCardBase {
                        objectName: "invoiceDetail_linesCard"
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        implicitHeight: linesColumn.implicitHeight + 16
                        getShadow: false
                        Column {
                            id: linesColumn
                            x: 8
                            y: 8
                            width: parent.width - 16
                            spacing: 6
                            Repeater {
                                model: root.controller.lines
                                delegate: Column {
                                    id: line
                                    required property int index
                                    required property var record
                                    objectName: "invoiceDetail_line_" + index
                                    width: linesColumn.width
                                    spacing: 4
                                    QORVDivider {
                                        visible: line.index > 0
                                        width: parent.width
                                    }
                                    Text {
                                        objectName: "invoiceDetail_line_" + line.index + "_name"
                                        width: parent.width
                                        text: line.record.name
                                        color: Theme.textPrimary
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 14
                                        font.weight: Font.Bold
                                    }
                                    RowLayout {
                                        visible: line.record.feature !== 4
                                        width: parent.width
                                        Text {
                                            objectName: "invoiceDetail_line_" + line.index + "_quantity"
                                            Layout.fillWidth: true
                                            text: root.controller.lineQuantityText(line.index)
                                            color: Theme.textSecondary
                                            font.family: Theme.fontFamily
                                            font.pixelSize: 13
                                        }
                                        Text {
                                            objectName: "invoiceDetail_line_" + line.index + "_amount"
                                            text: root.controller.lineAmountText(line.index)
                                            color: Theme.textPrimary
                                            font.family: Theme.fontFamily
                                            font.pixelSize: 13
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // 5. The totals.
                    QORVCardBase {
                        objectName: "invoiceDetail_totalsCard"
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        implicitHeight: totals.implicitHeight + 8
                        getShadow: false
                        Column {
                            id: totals
                            y: 4
                            width: parent.width
                            InvoiceTotalRow {
                                objectName: "invoiceDetail_totalBill"
                                width: parent.width
                                label: root.controller.totalBillLabel
                                value: root.controller.amountText
                                valueColor: Theme.textSecondary
                            }
                            QORVDivider { width: parent.width }
                            InvoiceTotalRow {
                                objectName: "invoiceDetail_discount"
                                width: parent.width
                                label: "invoice_saleBillLabel"
                                value: root.controller.discountText
                                valueColor: Theme.error
                            }
                            QORVDivider { width: parent.width }
                            InvoiceTotalRow {
                                objectName: "invoiceDetail_totalPreTax"
                                width: parent.width
                                label: "invoiceEdit_totalPreTax"
                                value: root.controller.totalPreTaxText
                                valueColor: Theme.textSecondary
                            }
                            QORVDivider { width: parent.width }
                            InvoiceTotalRow {
                                objectName: "invoiceDetail_vat"
                                width: parent.width
                                label: "invoice_vatBillLabel"
                                value: root.controller.vatText
                                valueColor: Theme.error
                            }
                            QORVDivider { width: parent.width }
                            InvoiceTotalRow {
                                objectName: "invoiceDetail_total"
                                width: parent.width
                                label: "invoice_finalMoney"
                                value: root.controller.totalText
                                valueColor: Theme.appPrimaryColor
                            }
                        }
                    }

                    // Room below the last card, so the buttons never cover it.
                    Item { implicitHeight: 92 }
                }
            }
        }

        QORVBackConfirmButton {
            objectName: "invoiceDetail_buttons"
            visible: root.controller.hasInvoice
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            isShowSkip: root.controller.showOutlined
            skipText: root.controller.outlinedText
            applyText: root.controller.filledText
            skipCloses: false
            onSkip: root.controller.pressOutlined()
            onApply: root.controller.pressFilled()
        }
    }
}
