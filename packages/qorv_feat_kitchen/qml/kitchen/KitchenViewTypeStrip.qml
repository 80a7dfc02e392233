pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core

// The view types of the preparation list (each {type, label}) over equal parts of a 50-high strip: the selected one
// bold blue with a short bar under it, the others grey. A tap asks for the label's view type.
Rectangle {
    id: root
    objectName: "kitchenViewTypes"
    required property var labels
    required property int selected

    signal chosen(int viewType)

    implicitHeight: 50
    color: "white"

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: root.labels
            delegate: Item {
                id: tab
                required property var modelData
                readonly property bool current: tab.modelData.type === root.selected
                objectName: "kitchenViewType_" + tab.modelData.type
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Text {
                    objectName: tab.objectName + "_label"
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: tab.modelData.label
                    color: tab.current ? Theme.appPrimaryColor : Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: tab.current
                }
                Rectangle {
                    objectName: tab.objectName + "_bar"
                    visible: tab.current
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    width: 40
                    height: 3
                    radius: 1.5
                    color: Theme.appPrimaryColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.chosen(tab.modelData.type)
                }
            }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
