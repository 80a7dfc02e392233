import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The order card of the wide orders tab: all orders and those still being processed, in the
// short form ("--" before an answer or for 0).
ColumnLayout {
    id: root
    objectName: "reportBill"
    property var controller: null
    readonly property var points: root.controller ? root.controller.data : []
    spacing: 12

    ReportSectionHeader {
        objectName: "reportBill_header"
        Layout.fillWidth: true
        controller: root.controller
        title: Tr.t("home_homeBill")
    }
    QQC2.BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 44
        Layout.preferredHeight: 44
        visible: !!root.controller && root.controller.isLoading
        running: visible
    }
    ReportCardDouble {
        objectName: "reportBill_figures"
        visible: (!root.controller || !root.controller.isLoading) && root.points.length >= 2
        Layout.fillWidth: true
        firstIcon: QORVAssets.url("packages/qorv_assets/icons/icon_svg/solar_bill-bold.svg")
        firstValue: root.points.length >= 2 ? ReportFormat.toMoneyFormat(root.points[0].yValue) : ""
        firstLabel: "report_total_order"
        firstTooltip: ""
        secondIcon: QORVAssets.url("packages/qorv_assets/icons/icon_svg/fluent_cart-16-filled.svg")
        secondValue: root.points.length >= 2 ? ReportFormat.toMoneyFormat(root.points[1].yValue) : ""
        secondLabel: "report_pending_order"
        secondTooltip: ""
    }
    Item {
        Layout.fillHeight: true
    }
}
