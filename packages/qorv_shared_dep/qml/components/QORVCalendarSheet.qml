import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The calendar sheet (CalendarPicker): a compact sheet with a month calendar and the cancel and
// confirm buttons. One day: confirm closes with it ("yyyy-MM-dd"), or with nothing while no day
// is chosen. Several days (`multiple`): confirm closes with the list of chosen days, ascending
// (possibly empty). Cancel, the close button, a tap outside and the back action close with nothing.
QORVBottomSheet {
    id: root
    objectName: "calendarSheet"

    property string initialDate: ""
    property string firstDate: ""
    property string lastDate: ""
    property bool multiple: false
    property var preselectedDates: []
    property string cancelText: "label_cancel"
    property string confirmText: "label_confirm"

    readonly property alias calendar: calendar

    title: "label_selectDate"
    isMiniSize: true
    isFitContent: true
    maxWidth: 420

    ColumnLayout {
        width: parent.width
        spacing: 8
        QORVMonthCalendar {
            id: calendar
            objectName: "calendarSheet_calendar"
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            multiple: root.multiple
            optionalInitial: true
            initialDate: root.initialDate
            firstDate: root.firstDate
            lastDate: root.lastDate
            preselectedDates: root.preselectedDates
        }
        QORVBackConfirmButton {
            objectName: "calendarSheet_buttons"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            skipText: root.cancelText
            applyText: root.confirmText
            skipCloses: false
            onSkip: root.close(undefined)
            onApply: {
                const state = calendar.pickerState
                if (root.multiple)
                    root.close(state.selectedDates)
                else
                    root.close(state.hasSelection ? state.selectedDate : undefined)
            }
        }
    }
}
