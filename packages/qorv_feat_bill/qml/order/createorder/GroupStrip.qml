pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The phone's product-group strip: one chip per group of the list ("Tất cả" first), the chosen one
// blue with a check; the group-picker icon at the right end while some group has an id. Choosing
// a group brings its chip second from the left (the first chip stays first).
Item {
    id: root
    objectName: "createOrder_groupStrip"
    required property CreateOrderCtrl controller

    implicitWidth: parent ? parent.width : 360
    implicitHeight: 44 + 8

    ListView {
        id: strip
        objectName: "createOrder_groupStripView"
        x: 5
        width: parent.width - 5 - (picker.visible ? picker.width + 4 : 0)
        height: 44
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.listCategory
        delegate: Item {
            id: chip
            required property int index
            required property var record
            width: button.implicitWidth
            height: 44
            QORVFilterButton {
                id: button
                objectName: "createOrder_group_" + chip.index
                y: 8
                height: 36
                text: chip.record.name
                isSelected: chip.index === root.controller.selectedGroupIndex
                onTap: root.controller.selectFilter(chip.index)
            }
        }
    }
    // The controller says where the strip scrolls to when a group is chosen.
    Connections {
        target: root.controller
        function onScrollGroupsTo(position) {
            strip.positionViewAtIndex(Math.max(0, position), ListView.Beginning)
        }
    }
    QORVIconButton {
        id: picker
        objectName: "createOrder_groupPicker"
        visible: root.controller.hasGroupWithId
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 8 + (36 - height) / 2
        width: 36
        height: 36
        source: Qt.resolvedUrl("icons/tune.svg")
        color: Theme.appPrimaryColor
        size: 25
        onTap: root.controller.openCategoryPage()
    }
}
