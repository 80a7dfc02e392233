pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The date picker (buildDateTimePicker): a modal calendar in Vietnamese, opened on
// `initialDate`, offering the days from `firstDate` to `lastDate` ("yyyy-MM-dd"; the limits and
// their defaults are DatePickerState's). A tap on the month title lists the years. "OK" closes
// with the chosen day, "Hủy" with nothing; the overlay closes it with nothing on a tap outside or
// the back action. Shown through UiBus (C++ DateTimePicker, QML DateTimePicker.open), it fills
// the overlay and places its card in the middle, `pickerHeight` high.
Item {
    id: root
    objectName: "dateTimePicker"

    property string initialDate: ""
    property string firstDate: ""
    property string lastDate: ""
    property real pickerHeight: DateTimePicker.pickerHeight(root.height)

    // Set by the overlay for sheets shown through UiBus.
    property int sheetId: 0
    property var controller: null
    property string title: ""

    readonly property alias pickerState: picker
    // Wider than tall: the header stands at the left of the calendar.
    readonly property bool landscape: root.width > root.height
    readonly property color primary: Theme.appPrimaryColor

    signal closeRequested(var result)

    function close(result) {
        if (root.sheetId > 0)
            UiBus.closeSheet(root.sheetId, result)
        else
            root.closeRequested(result)
    }

    anchors.fill: parent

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

    DatePickerState {
        id: picker
        initialDate: root.initialDate
        firstDate: root.firstDate
        lastDate: root.lastDate
    }

    Rectangle {
        id: card
        objectName: "dateTimePicker_card"
        anchors.centerIn: parent
        width: Math.min(root.width - 32, root.landscape ? 500 : 360)
        height: Math.min(root.height - 32, Math.max(280, root.pickerHeight))
        radius: 8
        color: "white"
        clip: true

        // A tap inside the card never reaches the barrier behind it.
        MouseArea {
            anchors.fill: parent
        }

        // The header: the title and the chosen day, at the top (portrait, when there is room)
        // or at the left (landscape).
        Rectangle {
            id: header
            objectName: "dateTimePicker_header"
            readonly property bool shown: root.landscape || card.height >= 380
            visible: shown
            x: 0
            y: 0
            width: root.landscape ? 150 : card.width
            height: !shown ? 0 : (root.landscape ? card.height : 76)
            color: root.primary
            // The card's round corners on the header's outer side only.
            radius: card.radius
            Rectangle {
                x: root.landscape ? parent.width - width : 0
                y: root.landscape ? 0 : parent.height - height
                width: root.landscape ? parent.radius : parent.width
                height: root.landscape ? parent.height : parent.radius
                color: parent.color
            }
            Column {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 4
                Text {
                    width: parent.width
                    text: Tr.t("Chọn ngày")
                    color: Theme.textOnPrimaryMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "dateTimePicker_headline"
                    width: parent.width
                    text: picker.headline
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: root.landscape ? 24 : 22
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
            }
        }

        Item {
            id: calendar
            x: root.landscape ? header.width : 0
            y: root.landscape ? 0 : header.height
            width: card.width - x
            height: card.height - y - buttons.height

            // The month on screen: its title (a tap lists the years) and the arrows.
            Item {
                id: monthRow
                width: parent.width
                height: 40
                Item {
                    objectName: "dateTimePicker_monthTitle"
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: monthTitle.implicitWidth + yearArrow.width + 4
                    height: 32
                    Text {
                        id: monthTitle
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
                    spacing: 0
                    MonthArrow {
                        objectName: "dateTimePicker_previous"
                        enabled: picker.canPrevious
                        rotation: 180
                        onTapped: picker.previousMonth()
                    }
                    MonthArrow {
                        objectName: "dateTimePicker_next"
                        enabled: picker.canNext
                        onTapped: picker.nextMonth()
                    }
                }
            }

            // The days: the names of the week, then six weeks.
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
                // Placed by index (not a Grid), so the cells stand in place the moment they are made.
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
                            objectName: cell.modelData.inMonth ? "dateTimePicker_day_" + cell.modelData.day : ""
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
                                onClicked: picker.pick(cell.modelData.date)
                            }
                        }
                    }
                }
            }

            // The years between the limits, the chosen one filled.
            GridView {
                id: yearList
                objectName: "dateTimePicker_years"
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
                    objectName: "dateTimePicker_year_" + yearCell.modelData.year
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

        RowLayout {
            id: buttons
            x: calendar.x
            width: calendar.width
            anchors.bottom: parent.bottom
            height: 44
            spacing: 0
            Item {
                Layout.fillWidth: true
            }
            QORVDialogButton {
                objectName: "dateTimePicker_cancel"
                Layout.preferredWidth: 84
                Layout.fillHeight: true
                label: Tr.t("label_cancel")
                color: root.primary
                onActivated: root.close(undefined)
            }
            QORVDialogButton {
                objectName: "dateTimePicker_ok"
                Layout.preferredWidth: 72
                Layout.fillHeight: true
                label: Tr.t("label_ok")
                color: root.primary
                onActivated: root.close(picker.selectedDate)
            }
        }
    }
}
