import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The validity of a promotion: the start (required) and the end side by side, each opening the
// calendar sheet. The end's sheet offers the days from the start to ten years after it; the small
// button at the end's right opens it while there is no end, and removes the end while there is one.
RowLayout {
    id: root
    objectName: "dateSection"

    required property VoucherDetailController form
    // The date sheet of the promotion form: "Chọn ngày", "Huỷ bỏ" and "Xác nhận".
    readonly property var sheetTexts: ({ title: "promotion_selectDate", cancel: "promotion_cancel", confirm: "promotion_confirm" })

    spacing: 12

    PromoTextField {
        id: start
        objectName: "dateSection_start"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        label: "promotion_startTime"
        required: true
        readOnly: true
        value: root.form.startText
        trailing: Component {
            QORVIcon {
                source: Qt.resolvedUrl("icons/calendar.svg")
                size: 20
                color: Theme.textHint
            }
        }
        onTapped: CalendarPicker.pickDate(root.form.startText, null, null, (day) => {
            if (day)
                root.form.chooseStartDate(day)
        }, root.sheetTexts)
    }
    PromoTextField {
        id: end
        objectName: "dateSection_end"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        label: "promotion_endTime"
        readOnly: true
        value: root.form.endText
        trailing: Component {
            QORVIconButton {
                objectName: "dateSection_endButton"
                source: root.form.hasEndTime ? "" : Qt.resolvedUrl("icons/calendar.svg")
                glyph: root.form.hasEndTime ? "close" : ""
                size: 20
                color: Theme.textHint
                onTap: {
                    if (root.form.hasEndTime)
                        root.form.clearEndDate()
                    else
                        end.openSheet()
                }
            }
        }
        function openSheet() {
            CalendarPicker.pickDate(root.form.hasEndTime ? root.form.endText : null,
                                    root.form.endDateMin, root.form.endDateMax, (day) => {
                if (day)
                    root.form.chooseEndDate(day)
            }, root.sheetTexts)
        }
        onTapped: end.openSheet()
    }
}
