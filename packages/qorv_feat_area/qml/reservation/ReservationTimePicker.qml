pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Area

// The form's day-and-time picker: days from today to the first day of next year, hours on a
// 24-hour wheel and minutes by 10. "OK" hands the choice to the controller (which keeps it no
// earlier than now); closing it otherwise changes nothing.
QQC2.Popup {
    id: root
    objectName: "reservationTimePicker"

    required property ReservationCtrl controller
    property var days: []

    function openAt() {
        root.days = root.controller.pickerDays()
        const start = root.controller.pickerStart()
        const startDay = Qt.formatDate(start, "dd/MM/yyyy")
        const index = root.days.indexOf(startDay)
        dayWheel.currentIndex = index < 0 ? 0 : index
        hourWheel.currentIndex = start.getHours()
        minuteWheel.currentIndex = Math.min(5, Math.ceil(start.getMinutes() / 10))
        root.open()
    }

    modal: true
    anchors.centerIn: QQC2.Overlay.overlay
    width: 320
    padding: 16

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            text: Tr.t("reservation_timeReservationTitle")
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.bold: true
            color: Theme.textDefault
        }
        RowLayout {
            Layout.fillWidth: true
            component Wheel: QQC2.Tumbler {
                Layout.preferredHeight: 160
                visibleItemCount: 5
            }
            Wheel {
                id: dayWheel
                objectName: "reservationTimePicker_day"
                Layout.fillWidth: true
                model: root.days
            }
            Wheel {
                id: hourWheel
                objectName: "reservationTimePicker_hour"
                Layout.preferredWidth: 56
                model: 24
                delegate: Text {
                    required property int index
                    text: String(index).padStart(2, "0")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    color: Theme.textDefault
                }
            }
            Wheel {
                id: minuteWheel
                objectName: "reservationTimePicker_minute"
                Layout.preferredWidth: 56
                model: 6
                delegate: Text {
                    required property int index
                    text: String(index * 10).padStart(2, "0")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    color: Theme.textDefault
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            QQC2.Button {
                objectName: "reservationTimePicker_cancel"
                flat: true
                text: Tr.t("reservation_exit")
                onClicked: root.close()
            }
            QQC2.Button {
                objectName: "reservationTimePicker_ok"
                text: Tr.t("label_ok")
                onClicked: {
                    root.controller.pickDayTime(dayWheel.currentIndex, hourWheel.currentIndex,
                                                minuteWheel.currentIndex * 10)
                    root.close()
                }
            }
        }
    }
}
