import QtQuick
import Qorv.Core
import Qorv.Shared

// A month calendar to place inside a sheet or a page: the month title (a tap lists the years),
// the arrows, the names of the week and the days. It chooses one day (`multiple` false) or a set
// of days (`multiple` true, `preselectedDates` chosen at the start); only the days from
// `firstDate` to `lastDate` ("yyyy-MM-dd") can be chosen. With `optionalInitial` and no
// `initialDate` nothing is chosen at the start. The choice is in `pickerState`.
Item {
    id: root
    objectName: "monthCalendar"

    property string initialDate: ""
    property string firstDate: ""
    property string lastDate: ""
    property bool multiple: false
    property bool optionalInitial: false
    property var preselectedDates: []

    readonly property alias pickerState: picker
    readonly property color primary: Theme.appPrimaryColor

    implicitWidth: 320
    implicitHeight: 300

    DatePickerState {
        id: picker
        multiple: root.multiple
        optionalInitial: root.optionalInitial
        firstDate: root.firstDate
        lastDate: root.lastDate
        initialDate: root.initialDate
        selectedDates: root.preselectedDates
    }

    // A month arrow; months are browsed quickly, so every tap counts (no tap guard).
    component MonthArrow: Item {
        id: arrow
        signal tapped()
        width: 36
        height: 36
        QORVIcon {
            anchors.centerIn: parent
            glyph: "chevron_right"
            size: 24
            color: arrow.enabled ? Theme.textHint : Theme.iconDisabled
        }
        MouseArea {
            anchors.fill: parent
            onClicked: arrow.tapped()
        }
    }

    Item {
        id: monthRow
        width: parent.width
        height: 40
        Item {
            objectName: root.objectName + "_monthTitle"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: monthTitle.implicitWidth + yearArrow.width + 4
            height: 32
            Text {
                id: monthTitle
                objectName: root.objectName + "_monthText"
                anchors.verticalCenter: parent.verticalCenter
                text: picker.monthTitle
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
            }
            QORVIcon {
                id: yearArrow
                anchors.left: monthTitle.right
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                glyph: "expand_more"
                size: 20
                color: Theme.textHint
                rotation: picker.yearMode ? 180 : 0
            }
            MouseArea {
                anchors.fill: parent
                onClicked: picker.yearMode = !picker.yearMode
            }
        }
        Row {
            visible: !picker.yearMode
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            MonthArrow {
                objectName: root.objectName + "_previous"
                enabled: picker.canPrevious
                rotation: 180
                onTapped: picker.previousMonth()
            }
            MonthArrow {
                objectName: root.objectName + "_next"
                enabled: picker.canNext
                onTapped: picker.nextMonth()
            }
        }
    }

    Item {
        id: days
        visible: !picker.yearMode
        anchors.top: monthRow.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        readonly property real cellWidth: width / 7
        readonly property real cellHeight: (height - names.height) / 6

        Row {
            id: names
            width: parent.width
            height: 20
            Repeater {
                model: picker.dayNames
                delegate: Text {
                    required property string modelData
                    width: days.cellWidth
                    height: names.height
                    text: modelData
                    color: Theme.textHint
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Item {
            anchors.top: names.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            Repeater {
                model: picker.cells
                delegate: Item {
                    id: cell
                    required property var modelData
                    required property int index
                    objectName: cell.modelData.inMonth ? root.objectName + "_day_" + cell.modelData.day : ""
                    readonly property bool selected: cell.modelData.selected
                    x: (cell.index % 7) * days.cellWidth
                    y: Math.floor(cell.index / 7) * days.cellHeight
                    width: days.cellWidth
                    height: days.cellHeight
                    readonly property real mark: Math.max(0, Math.min(width, height, 36) - 2)
                    Rectangle {
                        anchors.centerIn: parent
                        width: cell.mark
                        height: cell.mark
                        radius: width / 2
                        visible: cell.modelData.inMonth && (cell.modelData.selected || cell.modelData.today)
                        color: cell.modelData.selected ? root.primary : "transparent"
                        border.width: cell.modelData.today && !cell.modelData.selected ? 1 : 0
                        border.color: root.primary
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: cell.modelData.inMonth
                        text: cell.modelData.day
                        color: cell.modelData.selected ? "white"
                               : !cell.modelData.enabled ? Theme.textDisabled
                               : cell.modelData.today ? root.primary : Theme.textOnSurface
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: cell.modelData.enabled
                        onClicked: picker.toggle(cell.modelData.date)
                    }
                }
            }
        }
    }

    GridView {
        id: yearList
        objectName: root.objectName + "_years"
        visible: picker.yearMode
        anchors.top: monthRow.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        clip: true
        cellWidth: width / 3
        cellHeight: 44
        model: picker.years
        boundsBehavior: Flickable.StopAtBounds
        onVisibleChanged: {
            if (visible)
                positionViewAtIndex(Math.max(0, picker.shownYear - picker.years[0].year), GridView.Center)
        }
        delegate: Item {
            id: yearCell
            required property var modelData
            objectName: root.objectName + "_year_" + yearCell.modelData.year
            width: yearList.cellWidth
            height: yearList.cellHeight
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(72, parent.width - 8)
                height: 36
                radius: 18
                color: yearCell.modelData.selected ? root.primary : "transparent"
                border.width: yearCell.modelData.current && !yearCell.modelData.selected ? 1 : 0
                border.color: root.primary
            }
            Text {
                anchors.centerIn: parent
                text: yearCell.modelData.year
                color: yearCell.modelData.selected ? "white" : Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
            MouseArea {
                anchors.fill: parent
                onClicked: picker.pickYear(yearCell.modelData.year)
            }
        }
    }
}
