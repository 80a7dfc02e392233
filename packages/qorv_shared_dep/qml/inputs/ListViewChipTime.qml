pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// The chips of a quick filter under their title (grey): one chip per option, a tenth of the window
// wide on a tablet-sized window and a fifth on a phone, each run's free space put between its chips.
// Chips are never drawn as selected; a tap reports the chip's record.
Column {
    id: root

    // [{label, value, fromDate, toDate}]
    property var chips: []
    property string title: ""

    signal chipTapped(var chip)

    readonly property real windowWidth: root.Window.window ? root.Window.window.width : root.width
    readonly property real chipWidth: FilterViews.chipBoxWidth(root.windowWidth, AppConfig.isTabletDevice)
    readonly property real chipHeight: 32
    readonly property var positions: FilterViews.chipPositions(root.chips.length, root.chipWidth, root.chipHeight,
                                                               root.width, 8)

    spacing: 8

    QQC2.Label {
        visible: root.title !== ""
        width: root.width
        text: Tr.t(root.title)
        color: "grey"
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    Item {
        width: root.width
        height: root.chips.length === 0 ? 0
                : root.positions[root.positions.length - 1].y + root.chipHeight

        Repeater {
            model: root.chips.length
            delegate: QQC2.AbstractButton {
                id: chip
                required property int index
                readonly property var record: root.chips[chip.index]
                objectName: "chip_" + chip.index
                x: root.positions[chip.index] ? root.positions[chip.index].x : 0
                y: root.positions[chip.index] ? root.positions[chip.index].y : 0
                width: root.chipWidth
                height: root.chipHeight
                focusPolicy: Qt.StrongFocus
                text: Tr.t(String(chip.record ? chip.record.label : ""))
                background: Rectangle {
                    radius: height / 2
                    color: chip.down ? Theme.surfaceAccent : "white"
                    border.color: Theme.chipBorder
                    border.width: 1
                }
                contentItem: QQC2.Label {
                    text: chip.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.bodyLarge.color
                }
                onClicked: root.chipTapped(chip.record)
            }
        }
    }
}
