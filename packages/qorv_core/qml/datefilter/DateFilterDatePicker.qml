import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core

// The modal day picker of the date filter: a month grid in Vietnamese opened on `initial`,
// offering the days from `first` to `last` (each {year, month, day}; DateFilterViews computes
// them). Cancelling or tapping outside gives nothing; "Xác nhận" reports the chosen day.
QQC2.Popup {
    id: root
    objectName: "datePicker"

    property var initial: null
    property var first: null
    property var last: null

    signal chosen(int year, int month, int day)

    // The shown month and the chosen day.
    property int shownYear: 2024
    property int shownMonth: 0
    property int pickedYear: 0
    property int pickedMonth: 0
    property int pickedDay: 0

    function key(y, m, d) { return y * 10000 + m * 100 + d }
    function keyOf(day) { return day ? key(day.year, day.month, day.day) : 0 }
    function offered(y, m, d) {
        const k = key(y, m, d)
        return (!root.first || k >= root.keyOf(root.first)) && (!root.last || k <= root.keyOf(root.last))
    }
    function openOn(initialDay, firstDay, lastDay) {
        root.initial = initialDay
        root.first = firstDay
        root.last = lastDay
        root.pickedYear = initialDay.year
        root.pickedMonth = initialDay.month
        root.pickedDay = initialDay.day
        root.shownYear = initialDay.year
        root.shownMonth = initialDay.month - 1
        root.open()
    }
    function moveMonth(step) {
        let m = root.shownMonth + step
        let y = root.shownYear
        if (m < 0) { m = 11; y -= 1 }
        if (m > 11) { m = 0; y += 1 }
        root.shownMonth = m
        root.shownYear = y
    }

    parent: QQC2.Overlay.overlay
    modal: true
    dim: true
    closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(360, (parent ? parent.width : 360) - 32)
    height: AppConfig.isWinDevice ? 380 : Math.max(360, (parent ? parent.height : 760) / 2.1)
    padding: 12

    background: Rectangle {
        radius: 12
        color: "white"
    }

    contentItem: ColumnLayout {
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            QQC2.ToolButton {
                objectName: "datePicker_previous"
                text: "‹"
                font.pixelSize: 22
                onClicked: root.moveMonth(-1)
            }
            Text {
                objectName: "datePicker_month"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Tháng " + (root.shownMonth + 1) + " " + root.shownYear
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.appPrimaryColor
            }
            QQC2.ToolButton {
                objectName: "datePicker_next"
                text: "›"
                font.pixelSize: 22
                onClicked: root.moveMonth(1)
            }
        }
        QQC2.DayOfWeekRow {
            Layout.fillWidth: true
            locale: Qt.locale("vi_VN")
            // Context properties: required ones make the calendar controls of Qt 6.4 warn.
            delegate: Text {
                text: model.shortName
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: "grey"
            }
        }
        QQC2.MonthGrid {
            id: grid
            objectName: "datePicker_grid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            month: root.shownMonth
            year: root.shownYear
            locale: Qt.locale("vi_VN")
            delegate: Item {
                id: cell
                readonly property var day: model
                readonly property bool inMonth: cell.day.month === grid.month
                readonly property bool enabledDay: cell.inMonth
                                                   && root.offered(cell.day.year, cell.day.month + 1, cell.day.day)
                readonly property bool picked: cell.day.year === root.pickedYear
                                               && cell.day.month + 1 === root.pickedMonth
                                               && cell.day.day === root.pickedDay
                objectName: cell.inMonth ? "datePicker_day_" + cell.day.day : ""
                implicitWidth: 36
                implicitHeight: 32
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height)
                    height: width
                    radius: width / 2
                    visible: cell.picked && cell.inMonth
                    color: Theme.appPrimaryColor
                }
                Text {
                    anchors.centerIn: parent
                    text: cell.day.day
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    opacity: cell.inMonth ? 1 : 0
                    color: cell.picked ? "white" : (cell.enabledDay ? "black" : "#BDBDBD")
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.enabledDay
                    onClicked: {
                        root.pickedYear = cell.day.year
                        root.pickedMonth = cell.day.month + 1
                        root.pickedDay = cell.day.day
                    }
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            QQC2.Button {
                objectName: "datePicker_cancel"
                flat: true
                text: Tr.t("label_cancel")
                onClicked: root.close()
            }
            QQC2.Button {
                objectName: "datePicker_confirm"
                flat: true
                text: Tr.t("label_confirm")
                Material.foreground: Theme.appPrimaryColor
                onClicked: {
                    root.close()
                    root.chosen(root.pickedYear, root.pickedMonth, root.pickedDay)
                }
            }
        }
    }
}
