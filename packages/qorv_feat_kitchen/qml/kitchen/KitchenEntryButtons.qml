pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared
import Qorv.Kitchen

// The two buttons of an entry: "one" (clear, a single arrow) then "all" (filled, a double
// arrow), orange on the preparation list and blue on the completion list, each with its tooltip.
// A tap asks for the button's action; the controller checks the permission first.
Row {
    id: root
    required property bool preparation
    readonly property color tone: root.preparation ? Theme.warning : Theme.appPrimaryColor
    readonly property var tips: root.preparation ? ListKitchen.toolTipComplete : ListKitchen.toolTipDone

    signal action(int action)

    spacing: 8

    Repeater {
        model: ListKitchen.listProcessingComplete
        delegate: Rectangle {
            id: button
            required property int modelData
            required property int index
            objectName: root.objectName + "_" + button.modelData
            readonly property bool filled: button.index > 0
            readonly property string tooltip: Tr.t(root.tips[button.index])
            width: 40
            height: 32
            radius: 6
            color: button.filled ? root.tone : "transparent"
            border.color: root.tone
            border.width: 1

            QORVIcon {
                anchors.centerIn: parent
                size: 20
                source: button.filled ? Qt.resolvedUrl("icons/arrow_all.svg") : Qt.resolvedUrl("icons/arrow_one.svg")
                color: button.filled ? "white" : root.tone
            }
            MouseArea {
                id: tap
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.action(button.modelData)
            }
            QQC2.ToolTip {
                text: button.tooltip
                visible: tap.containsMouse
                delay: 400
            }
        }
    }
}
