pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The one-date calendar sheet (DateRangePicker::show): the month of the initial date with that
// date marked; only the days from `firstDate` to `lastDate` ("yyyy-MM-dd") can be chosen.
// Confirm closes the sheet with the chosen date, cancel with nothing.
QORVBottomSheet {
    id: root
    objectName: "dateRangePicker"
    property string initialDate: ""
    property string firstDate: ""
    property string lastDate: ""

    isMiniSize: true
    miniSizeHeight: 380

    DatePickerState {
        id: picker
        initialDate: root.initialDate
        firstDate: root.firstDate
        lastDate: root.lastDate
    }

    component Arrow: Item {
        id: arrow
        property bool back: false
        signal tapped()
        implicitWidth: 36
        implicitHeight: 36
        QORVIcon {
            anchors.centerIn: parent
            glyph: "chevron_right"
            size: 24
            rotation: arrow.back ? 180 : 0
            color: arrow.enabled ? Theme.appPrimaryColor : Theme.iconDisabled
        }
        MouseArea {
            anchors.fill: parent
            onClicked: arrow.tapped()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            Arrow {
                objectName: "dateRangePicker_previous"
                back: true
                enabled: picker.canPrevious
                onTapped: picker.previousMonth()
            }
            Text {
                objectName: "dateRangePicker_month"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: picker.monthTitle
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Medium
            }
            Arrow {
                objectName: "dateRangePicker_next"
                enabled: picker.canNext
                onTapped: picker.nextMonth()
            }
        }

        // The week days, then six weeks of seven days, each cell placed by its index so it stands
        // in place the moment it is made.
        Item {
            id: month
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property real cell: width / 7
            readonly property real rowHeight: Math.max(0, (height - 20) / 6)
            Repeater {
                model: picker.dayNames
                delegate: Text {
                    required property string modelData
                    required property int index
                    x: index * month.cell
                    width: month.cell
                    height: 20
                    text: modelData
                    color: Theme.textHint
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Repeater {
                model: picker.cells
                delegate: Item {
                    id: day
                    required property var modelData
                    required property int index
                    objectName: day.modelData.inMonth ? "dateRangePicker_day_" + day.modelData.day : ""
                    x: (day.index % 7) * month.cell
                    y: 20 + Math.floor(day.index / 7) * month.rowHeight
                    width: month.cell
                    height: month.rowHeight
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.max(0, Math.min(parent.width, parent.height, 34) - 2)
                        height: width
                        radius: width / 2
                        visible: day.modelData.inMonth && day.modelData.selected
                        color: Theme.appPrimaryColor
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: day.modelData.inMonth
                        text: day.modelData.day
                        color: day.modelData.selected ? "white"
                               : day.modelData.enabled ? Theme.textOnSurface : Theme.textDisabled
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: day.modelData.inMonth && day.modelData.enabled
                        onClicked: picker.pick(day.modelData.date)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            spacing: 8
            QORVButtonBorder {
                objectName: "dateRangePicker_cancel"
                actionKey: "dateRangePicker/" + root.sheetId + "/cancel"
                Layout.fillWidth: true
                text: "label_cancel"
                textColor: Theme.appPrimaryColor
                borderColor: Theme.appPrimaryColor
                onTap: root.close(undefined)
            }
            QORVElevatedButton {
                objectName: "dateRangePicker_confirm"
            // Named by the opening, so a button of a later opening made at the same address is
            // not taken for this one by the tap guard.
            actionKey: "dateRangePicker/" + root.sheetId + "/confirm"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                text: "label_confirm"
                color: Theme.appPrimaryColor
                onPressed: root.close(picker.selectedDate)
            }
        }
    }
}
