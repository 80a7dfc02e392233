import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The tablet-and-desktop orders tab: the order counts beside the invoices by state, two equal
// cards.
RowLayout {
    id: root
    required property ReportPageController page
    spacing: 8

    QORVCardBase {
        objectName: "reportBillInvoiceW_billCard"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.margins: 8
        Layout.rightMargin: 0
        ReportBill {
            anchors.fill: parent
            anchors.margins: 12
            controller: root.page.flatChart
        }
    }
    QORVCardBase {
        objectName: "reportBillInvoiceW_invoiceCard"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.margins: 8
        Layout.leftMargin: 0
        ReportInvoice {
            anchors.fill: parent
            anchors.margins: 12
            controller: root.page.pieChart
        }
    }
}
