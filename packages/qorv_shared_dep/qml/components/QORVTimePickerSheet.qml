import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The time-of-day sheet (CalendarPicker.pickTime): the hours (00 to 23) and the minutes (00 to
// 59) on two wheels, the time they make in large type, and the cancel and confirm buttons.
// Confirm closes with "HH:mm"; cancel, the close button, a tap outside and the back action close
// with nothing.
QORVBottomSheet {
    id: root
    objectName: "timePickerSheet"

    property string initialTime: ""
    property string cancelText: "label_cancel"
    property string confirmText: "label_confirm"

    readonly property alias timeState: state

    title: "label_selectTime"
    isMiniSize: true
    isFitContent: true
    maxWidth: 420

    TimePickerState {
        id: state
        initialTime: root.initialTime
    }

    component Wheel: QQC2.Tumbler {
        id: wheel
        property int steps: 24
        model: wheel.steps
        visibleItemCount: 5
        implicitWidth: 72
        implicitHeight: 200
        delegate: Component {
            Text {
            required property int modelData
            required property int index
            text: (modelData < 10 ? "0" : "") + modelData
            color: index === wheel.currentIndex ? Theme.appPrimaryColor : Theme.textHint
            font.family: Theme.fontFamily
            font.pixelSize: index === wheel.currentIndex ? 24 : 18
            font.weight: index === wheel.currentIndex ? Font.DemiBold : Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(QQC2.Tumbler.displacement) / (wheel.visibleItemCount / 2)
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 8
        Text {
            objectName: "timePickerSheet_text"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: state.text
            color: Theme.textOnSurface
            font.family: Theme.fontFamily
            font.pixelSize: 32
            font.weight: Font.Medium
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16
            Wheel {
                id: hours
                objectName: "timePickerSheet_hours"
                steps: 24
                currentIndex: state.hour
                onCurrentIndexChanged: state.hour = currentIndex
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 24
            }
            Wheel {
                id: minutes
                objectName: "timePickerSheet_minutes"
                steps: 60
                currentIndex: state.minute
                onCurrentIndexChanged: state.minute = currentIndex
            }
        }
        QORVBackConfirmButton {
            objectName: "timePickerSheet_buttons"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            skipText: root.cancelText
            applyText: root.confirmText
            skipCloses: false
            onSkip: root.close(undefined)
            onApply: root.close(state.text)
        }
    }
}
