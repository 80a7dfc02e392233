import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The hot-selling card of the wide finance tab: its title with the ranking drop-down, then the
// ranked list.
ColumnLayout {
    id: root
    objectName: "reportHotSalesW"
    required property ProductHotSalesController controller
    spacing: 12

    ReportCardTitle {
        objectName: "reportHotSalesW_title"
        Layout.fillWidth: true
        title: Tr.t("report_product_hot_sales_stats_title")
        hint: Tr.t("report_statistics_by")
        items: root.controller.orderNames
        value: root.controller.orderNames[root.controller.order]
        dropDownFlex: 3
        extraRightPadding: 20
        onChanged: item => root.controller.setOrder(root.controller.orderNames.indexOf(item))
    }
    ReportProductHotSales {
        Layout.fillWidth: true
        Layout.fillHeight: true
        controller: root.controller
        isGas: root.controller.isGas
    }
}
