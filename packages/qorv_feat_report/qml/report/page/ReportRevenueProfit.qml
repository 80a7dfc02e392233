import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The revenue and profit card of the wide finance tab: the title (a tap loads again) with the
// period drop-down, the period pickers with "Đặt lại", then the two estimated figures with the
// detail button and the spline chart of the period.
ColumnLayout {
    id: root
    objectName: "reportRevenueProfit"
    property var controller: null
    required property ReportPageController page
    spacing: 12

    ReportPeriods {
        id: periods
        controller: root.controller
    }

    ReportCardTitle {
        objectName: "reportRevenueProfit_title"
        Layout.fillWidth: true
        title: Tr.t("home_homeFinance")
        hasTapTitle: true
        hint: Tr.t("report_statistics_by")
        items: periods.names
        value: periods.selected
        onTapTitle: if (root.controller) root.controller.fetchData()
        onChanged: item => periods.choose(item)
    }
    ReportDatePicker {
        objectName: "reportRevenueProfit_dates"
        Layout.fillWidth: true
        controller: root.controller
        showReset: true
    }
    QQC2.BusyIndicator {
        objectName: "reportRevenueProfit_loading"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 44
        Layout.preferredHeight: 44
        visible: !!root.controller && root.controller.isLoading
        running: visible
    }
    ReportSummary {
        objectName: "reportSummary"
        visible: !root.controller || !root.controller.isLoading
        Layout.fillWidth: true
        summaries: root.controller ? root.controller.summaries : []
        onDetail: root.page.openProfit()
    }
    ReportSplineChart {
        objectName: "reportSplineChart"
        visible: !root.controller || !root.controller.isLoading
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 220
        revenuePoints: root.controller ? root.controller.revenuePoints : []
        profitPoints: root.controller ? root.controller.profitPoints : []
    }
}
