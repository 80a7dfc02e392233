import QtQuick
import Qorv.Core
import Qorv.Shared

// The date picker's year list (a tap on the month title shows it).
Item {
    anchors.fill: parent
    Rectangle {
        anchors.fill: parent
        color: Theme.textHint
    }
    QORVDateTimePicker {
        initialDate: "2024-05-07"
        firstDate: "2014-01-01"
        lastDate: "2025-01-01"
        Component.onCompleted: pickerState.yearMode = true
    }
}
