import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The time slots of a promotion: one row per slot (84 high), its start and end fields each
// opening the time-of-day sheet; at the row's right the remove button (while a half is set) and,
// on the last complete row, the add button, whose check (the end after the start) is the
// controller's.
Column {
    id: root
    objectName: "timeSlotSection"

    required property VoucherDetailController form

    Repeater {
        model: root.form.timeSlots
        delegate: RowLayout {
            id: row
            required property int index
            required property string start
            required property string end
            required property bool showRemove
            required property bool showAdd
            required property bool isFirst
            objectName: "timeSlot_" + row.index
            width: root.width
            height: 84
            spacing: 12

            TimeSlotField {
                objectName: "timeSlot_" + row.index + "_start"
                label: row.isFirst ? "promotion_byTime" : " "
                value: row.start
                onTapped: CalendarPicker.pickTime(null, (time) => {
                    if (time)
                        root.form.setTimeSlotStart(row.index, Number(time.slice(0, 2)), Number(time.slice(3, 5)))
                })
            }
            TimeSlotField {
                objectName: "timeSlot_" + row.index + "_end"
                label: " "
                value: row.end
                onTapped: CalendarPicker.pickTime(null, (time) => {
                    if (time)
                        root.form.setTimeSlotEnd(row.index, Number(time.slice(0, 2)), Number(time.slice(3, 5)))
                })
            }
            ColumnLayout {
                Layout.preferredWidth: 30
                Layout.alignment: Qt.AlignVCenter
                spacing: 0
                QORVIconButton {
                    objectName: "timeSlot_" + row.index + "_remove"
                    opacity: row.showRemove ? 1 : 0
                    enabled: row.showRemove
                    glyph: "close"
                    color: Theme.error
                    onTap: root.form.removeTimeSlot(row.index)
                }
                QORVIconButton {
                    objectName: "timeSlot_" + row.index + "_add"
                    opacity: row.showAdd ? 1 : 0
                    enabled: row.showAdd
                    source: Qt.resolvedUrl("icons/add.svg")
                    color: Theme.appPrimaryColor
                    onTap: root.form.addTimeSlot()
                }
            }
        }
    }
}
