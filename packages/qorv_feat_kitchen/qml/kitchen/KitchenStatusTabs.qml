pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core

// The phone's status tab buttons: one of equal width per tab, in a light bordered box; the
// selected one white on blue. A tap asks for the tab's status.
Rectangle {
    id: root
    objectName: "kitchenStatusTabs"
    required property var tabs
    required property int selectedStatus

    signal chosen(int status)

    implicitHeight: 48
    radius: 8
    color: "white"
    border.color: Theme.borderLightPrimary

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4
        Repeater {
            model: root.tabs
            delegate: Rectangle {
                id: tab
                required property var modelData
                readonly property bool current: tab.modelData.status === root.selectedStatus
                objectName: "kitchenStatusTab_" + tab.modelData.status
                readonly property string text: tab.modelData.name
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                radius: 6
                color: tab.current ? Theme.appPrimaryColor : "transparent"
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: tab.modelData.name
                    color: tab.current ? "white" : Theme.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: tab.current
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.chosen(tab.modelData.status)
                }
            }
        }
    }
}
