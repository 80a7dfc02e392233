import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The header and period row both cards of the wide orders tab begin with: the title (a tap
// reloads the card's controller) with the period drop-down, then the from and to pickers.
ColumnLayout {
    id: root
    property var controller: null
    property string title
    spacing: 12

    ReportPeriods {
        id: periods
        controller: root.controller
    }
    ReportCardTitle {
        objectName: root.objectName + "_title"
        Layout.fillWidth: true
        title: root.title
        hasTapTitle: true
        hint: Tr.t("report_statistics_by")
        items: periods.names
        value: periods.selected
        onTapTitle: if (root.controller) root.controller.fetchData()
        onChanged: item => periods.choose(item)
    }
    ReportDatePicker {
        objectName: root.objectName + "_dates"
        Layout.fillWidth: true
        controller: root.controller
        showReset: false
    }
}
