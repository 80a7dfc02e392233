pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// The ready-made periods of the bill filter ("Chọn khoảng thời gian"): each group's heading and
// its chips in a wrap. A tap closes the sheet with that chip ({label, fromDate, toDate}); no chip
// is ever drawn as chosen.
QORVBottomSheet {
    id: root
    objectName: "filterBillPeriods"

    // [{heading, chips: [{label, value, fromDate, toDate}]}], texts translated.
    property var groups: []
    // A chip's share of the window's width.
    property real chipWidthRatio: 0.2

    readonly property real chipWidth: Math.max(56, root.width * root.chipWidthRatio)

    isSecondDisplay: true

    Flickable {
        id: flick
        objectName: "filterBillPeriods_scroll"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: column.implicitHeight + 16

        Column {
            id: column
            width: flick.width
            y: 8
            spacing: 16

            Repeater {
                // A count, not the list itself: Qt 6.4 warns on required properties of list models.
                model: root.groups.length
                delegate: Column {
                    id: group
                    required property int index
                    readonly property var groupData: root.groups[group.index] || ({})
                    readonly property var chips: group.groupData.chips || []
                    width: column.width
                    spacing: 8

                    Text {
                        objectName: "filterBillPeriods_heading_" + group.index
                        width: group.width
                        text: String(group.groupData.heading)
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    Flow {
                        width: group.width
                        spacing: 8
                        Repeater {
                            model: group.chips.length
                            delegate: QQC2.AbstractButton {
                                id: chip
                                required property int index
                                readonly property var chipData: group.chips[chip.index] || ({})
                                objectName: "filterBillPeriods_chip_" + group.index + "_" + chip.index
                                width: root.chipWidth
                                height: 36
                                focusPolicy: Qt.StrongFocus
                                text: String(chip.chipData.label)
                                background: Rectangle {
                                    radius: 8
                                    color: chip.down ? Theme.surfaceAccent : "white"
                                    border.width: 1
                                    border.color: Theme.chipBorder
                                }
                                contentItem: Text {
                                    text: chip.text
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                    color: Theme.textPrimary
                                }
                                onClicked: root.close(chip.chipData)
                            }
                        }
                    }
                }
            }
        }
    }
}
