pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The phone's strip of areas (the all entry first), the selected one marked, and at its right,
// while "KV" is active, the menu that opens the area picker.
RowLayout {
    id: root
    objectName: "tableAreaStrip"
    required property var controller
    spacing: 8
    implicitHeight: 40

    ListView {
        id: strip
        objectName: "tableAreaStrip_list"
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: root.controller.areas
        delegate: QORVFilterButton {
            required property var record
            required property int rowIndex
            objectName: "tableAreaChip_" + rowIndex
            width: Math.max(90, implicitLabel.implicitWidth + 32)
            height: 40
            text: record.name
            isSelected: record.id === root.controller.selectedAreaId
            onTap: root.controller.selectArea(record.id)

            Text {
                id: implicitLabel
                visible: false
                text: parent.text
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
        // The chosen area is not the first chip in view: the one before it shows too.
        function follow() {
            let at = 0
            for (let i = 0; i < strip.count; ++i) {
                if (root.controller.areas.get(i).id === root.controller.selectedAreaId)
                    at = i
            }
            strip.positionViewAtIndex(Math.max(0, at - 1), ListView.Beginning)
        }
        Connections {
            target: root.controller
            function onSelectedAreaIdChanged() { strip.follow() }
        }
    }
    Rectangle {
        objectName: "tableAreaMenu"
        visible: root.controller.canManage
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        radius: 4
        color: "white"
        border.color: Theme.borderLightPrimary
        QORVIcon {
            anchors.centerIn: parent
            source: Qt.resolvedUrl("icons/menu.svg")
            color: Theme.appPrimaryColor
            size: 22
        }
        MouseArea {
            objectName: "tableAreaMenu_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept("tableAreaMenu"))
                    root.controller.openAreaMenu()
            }
        }
    }
}
