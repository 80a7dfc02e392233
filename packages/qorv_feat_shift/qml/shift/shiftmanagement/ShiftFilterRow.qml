pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Shift

// The period chips "Hôm nay", "Hôm qua", "7 ngày trước" in a rounded light blue box, then the
// filter button that opens the date-filter sheet. A chip of the chosen period is highlighted.
Row {
    id: root
    required property ShiftManagementCtrl controller
    spacing: 8

    Rectangle {
        height: 36
        width: chips.implicitWidth + 8
        radius: 18
        color: Theme.bannerSurface
        Row {
            id: chips
            anchors.centerIn: parent
            spacing: 4
            Repeater {
                model: root.controller.presets
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    required property int index
                    objectName: "shiftFilter_chip_" + chip.index
                    width: label.implicitWidth + 20
                    height: 28
                    radius: 14
                    color: chip.modelData.selected ? "white" : "transparent"
                    border.width: chip.modelData.selected ? 1 : 0
                    border.color: Theme.appPrimaryColor
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: chip.modelData.name
                        color: chip.modelData.selected ? Theme.appPrimaryColor : Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.controller.tapPreset(chip.index)
                    }
                }
            }
        }
    }
    QORVSquareIconButton {
        objectName: "shiftFilter_button"
        width: 32
        height: 32
        anchors.verticalCenter: parent.verticalCenter
        onTap: root.controller.tapFilter()
        QORVIcon {
            anchors.centerIn: parent
            source: Qt.resolvedUrl("icons/filter.svg")
            color: "white"
            size: 18
        }
    }
}
