import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Voucher

// When a promotion applies, in the form's order: the validity dates, the months, the days of the
// month, the birthday, the weekdays, the time slots and the excluded dates. The months, days and
// weekdays offered are the ones the validity covers (the controller computes them).
ColumnLayout {
    id: root
    objectName: "timeConditions"

    required property VoucherDetailController form

    spacing: 12

    DateSection {
        Layout.fillWidth: true
        form: root.form
    }
    ChoiceField {
        objectName: "monthSection"
        Layout.fillWidth: true
        form: root.form
        label: "promotion_byMonth"
        value: root.form.monthsText
        prepare: () => root.form.openMonthChoice()
    }
    ChoiceField {
        objectName: "daySection"
        Layout.fillWidth: true
        form: root.form
        label: "promotion_byDay"
        value: root.form.daysText
        prepare: () => root.form.openDayChoice()
    }
    BirthdaySection {
        Layout.fillWidth: true
        form: root.form
    }
    ChoiceField {
        objectName: "weekdaySection"
        Layout.fillWidth: true
        form: root.form
        label: "promotion_byWeekday"
        value: root.form.weekdaysText
        prepare: () => root.form.openWeekdayChoice()
    }
    TimeSlotSection {
        Layout.fillWidth: true
        form: root.form
    }
    IgnoreSection {
        Layout.fillWidth: true
        form: root.form
    }
}
