import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The dates on which a promotion does not apply: the bold heading, then a box with a line along
// its bottom holding one chip per date (a tap removes it) and, at the right, the calendar icon
// (no date yet) or the button that removes them all. A tap elsewhere on the box opens the
// calendar of several days, the dates preselected, from the start to the end (or to ten years
// after the start).
ColumnLayout {
    id: root
    objectName: "ignoreSection"

    required property VoucherDetailController form

    spacing: 8

    Text {
        text: Tr.t("promotion_applyIgnore")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium.size
        font.weight: Font.Bold
    }
    Item {
        id: box
        objectName: "ignoreSection_box"
        Layout.fillWidth: true
        implicitHeight: Math.max(50, chips.implicitHeight + 16)

        MouseArea {
            anchors.fill: parent
            onClicked: box.openCalendar()
        }
        Flow {
            id: chips
            anchors.left: parent.left
            anchors.right: action.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Repeater {
                model: root.form.ignoreDays
                delegate: Rectangle {
                    id: chip
                    required property int index
                    required property string text
                    objectName: "ignoreDay_" + chip.index
                    width: chipRow.implicitWidth + 16
                    height: 32
                    radius: 16
                    color: Theme.surfaceAccentSoft
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            objectName: "ignoreDay_" + chip.index + "_text"
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.text
                            color: Theme.textOnSurface
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                        QORVIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: "close"
                            size: 14
                            color: Theme.textHint
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.form.removeIgnoreDay(chip.index)
                    }
                }
            }
        }
        QORVIconButton {
            id: action
            objectName: "ignoreSection_action"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            readonly property bool empty: root.form.ignoreDays.count === 0
            source: action.empty ? Qt.resolvedUrl("icons/calendar.svg") : ""
            glyph: action.empty ? "" : "close"
            color: Theme.textHint
            onTap: {
                if (action.empty)
                    box.openCalendar()
                else
                    root.form.clearIgnoreDays()
            }
        }
        function openCalendar() {
            CalendarPicker.pickDates(root.form.ignoreDates, root.form.ignoreDateMin, root.form.ignoreDateMax, (days) => {
                if (days)
                    root.form.setIgnoreDates(days)
            }, ({ title: "promotion_selectDate", cancel: "promotion_cancel", confirm: "promotion_confirm" }))
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.border
        }
    }
}
