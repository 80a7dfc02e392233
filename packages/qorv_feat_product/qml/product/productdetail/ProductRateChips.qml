pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core

// The tax (or deduction) chips: one per offered rate {value, text}, the chosen one in blue on a
// pale blue box with a blue border, the others grey. Choosing the chosen chip again changes
// nothing.
Flow {
    id: root
    objectName: "productRateChips"
    property var choices: []
    property var chosen: null
    property bool wide: false
    signal choose(var value)

    spacing: 8
    Repeater {
        model: root.choices
        delegate: Item {
            id: chip
            required property var modelData
            required property int index
            readonly property bool selected: root.chosen !== null && root.chosen !== undefined
                                             && root.chosen === chip.modelData.value
            objectName: root.objectName + "_" + index
            implicitWidth: box.width
            implicitHeight: box.height + (root.wide ? 8 : 0)
            Rectangle {
                id: box
                y: root.wide ? 8 : 0
                width: Math.max(56, label.implicitWidth + 24)
                height: 32
                radius: 8
                color: chip.selected ? Theme.surfaceAccentSoft : "white"
                border.width: 1
                border.color: chip.selected ? Theme.appPrimaryColor : Theme.controlBorder
                Text {
                    id: label
                    objectName: chip.objectName + "_text"
                    anchors.centerIn: parent
                    text: chip.modelData.text
                    color: chip.selected ? Theme.appPrimaryColor : Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                MouseArea {
                    objectName: chip.objectName + "_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (!chip.selected)
                            root.choose(chip.modelData.value)
                    }
                }
            }
        }
    }
}
