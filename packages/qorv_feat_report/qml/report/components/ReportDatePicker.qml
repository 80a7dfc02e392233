import QtQuick
import QtQuick.Layouts
import Qorv.Core

// The period row of a report section, its items aligned along their bottom edges: "Từ ngày" and
// "Đến ngày" (2 shares each) showing the shared period's dates and opening the controller's
// pickers, then, with `showReset`, "Đặt lại" (2 shares; back to today) or an empty share.
// `controller` is any chart controller: it shows its period and runs its pickers.
RowLayout {
    id: root
    objectName: "reportDatePicker"

    required property var controller
    property bool showReset: false

    spacing: 8

    ReportFilterItem {
        objectName: root.objectName + "_from"
        Layout.fillWidth: true
        Layout.preferredWidth: 2
        Layout.alignment: Qt.AlignBottom
        label: "home_fromDateText"
        value: root.controller ? root.controller.period.dateFilter.fromDate : ""
        onTap: root.controller.pickFromDate()
    }
    ReportFilterItem {
        objectName: root.objectName + "_to"
        Layout.fillWidth: true
        Layout.preferredWidth: 2
        Layout.alignment: Qt.AlignBottom
        label: "home_toDateText"
        value: root.controller ? root.controller.period.dateFilter.toDate : ""
        onTap: root.controller.pickToDate()
    }
    ReportResetButton {
        objectName: root.objectName + "_reset"
        visible: root.showReset
        Layout.fillWidth: true
        Layout.preferredWidth: 2
        Layout.alignment: Qt.AlignBottom
        onTap: root.controller.resetDateTime()
    }
    Item {
        visible: !root.showReset
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
}
