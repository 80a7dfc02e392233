pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core

// A titled group of preset chips: the title, then one choice chip per preset in list order
// (DateFilterViews gives each row's count, the chip width and the space between chips). A chip
// whose preset is highlighted is drawn selected. A tap reports the chip's position.
Column {
    id: root

    required property string title
    // [{displayName, isSelect, ...}] (DateFilterViews.*Models).
    required property var models
    // The name the chips' objectNames start with ("past", "suggest", "month", "quarter").
    property string group: ""

    signal chipTapped(int index)

    readonly property real windowWidth: root.Window.window ? root.Window.window.width : root.width
    readonly property int perRow: DateFilterViews.numberOfItems(AppConfig.isTabletDevice)
    readonly property real layoutWidth: DateFilterViews.layoutWidth(root.windowWidth, AppConfig.isTabletDevice,
                                                                     AppConfig.isWinDevice)
    readonly property real chipWidth: Math.max(40, DateFilterViews.chipWidth(root.layoutWidth, root.perRow))
    readonly property real chipSpacing: Math.max(4, DateFilterViews.chipSpacing(root.layoutWidth, root.perRow))

    spacing: 8

    Text {
        objectName: "listDate_" + root.group + "_title"
        width: root.width
        text: root.title
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: "black"
    }

    Flow {
        width: root.width
        spacing: root.chipSpacing

        Repeater {
            // A count, not the list itself: Qt 6.4 warns on required properties of list models.
            model: root.models.length
            delegate: QQC2.AbstractButton {
                id: chip
                required property int index
                readonly property var modelData: root.models[chip.index] || ({})
                readonly property bool selected: chip.modelData.isSelect === true
                objectName: "chip_" + root.group + "_" + chip.index
                width: root.chipWidth
                height: 36
                focusPolicy: Qt.StrongFocus
                text: String(chip.modelData.displayName)
                background: Rectangle {
                    radius: 8
                    color: chip.down ? Theme.surfaceAccent : "white"
                    border.width: 1
                    border.color: chip.selected ? Theme.appPrimaryColor : Theme.chipBorder
                }
                contentItem: Text {
                    text: chip.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: chip.selected
                    color: chip.selected ? Theme.appPrimaryColor : "black"
                }
                onClicked: root.chipTapped(chip.index)
            }
        }
    }
}
