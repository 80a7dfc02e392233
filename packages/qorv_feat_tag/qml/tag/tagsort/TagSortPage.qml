pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The ordering view ("/tag_sort", and the body of the ordering sheet): the kinds in the order
// shown, each row its own drag handle (a press on it and a drag move it; the first row, the
// default kind, stays first), and "Lưu" under them, which sends the order. A drop hands the
// controller the row's place and the gap it was dropped in (counted before the row is taken out).
Rectangle {
    id: root
    objectName: "tagSortPage"

    required property TagSortCtrl controller
    property var routeEntry: null

    readonly property real rowHeight: 72

    color: "white"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: list
            objectName: "tagSortPage_list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.controller ? root.controller.kinds : null
            interactive: !dragging
            property bool dragging: false

            delegate: Item {
                id: slot
                required property var record
                required property int index

                width: list.width
                height: root.rowHeight
                z: handle.drag.active ? 10 : 0

                TagSortRow {
                    id: row
                    objectName: "tagSortRow_" + slot.index
                    x: 16
                    width: slot.width - 32
                    height: root.rowHeight - 8
                    y: 4
                    name: slot.record.name ?? ""
                    isDefault: slot.record.isDefault ?? false
                    rank: slot.record.rank ?? 1
                    opacity: handle.drag.active ? 0.9 : 1
                }
                MouseArea {
                    id: handle
                    objectName: "tagSortRow_" + slot.index + "_drag"
                    anchors.fill: row
                    // The first row cannot be moved.
                    enabled: slot.index > 0
                    preventStealing: true
                    drag.target: row
                    drag.axis: Drag.YAxis
                    drag.minimumY: -slot.y
                    drag.maximumY: list.contentHeight - slot.y - root.rowHeight
                    drag.threshold: 4
                    onPressed: list.dragging = true
                    onCanceled: {
                        list.dragging = false
                        row.y = 4
                    }
                    onReleased: {
                        list.dragging = false
                        const moved = handle.drag.active || row.y !== 4
                        // The row the dragged row's centre is over: dropped on a row below,
                        // it goes after that row; on a row above, before it (the gap above the
                        // first row is refused by the controller).
                        const centre = slot.y + row.y + row.height / 2
                        const over = Math.max(0, Math.min(list.count - 1, Math.floor(centre / root.rowHeight)))
                        const gap = over > slot.index ? over + 1 : over
                        row.y = 4
                        if (moved)
                            root.controller.reOrder(slot.index, gap)
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 66
            color: "white"
            QORVElevatedButton {
                objectName: "tagSortPage_save"
                anchors.fill: parent
                anchors.margins: 8
                text: "tag_saveSort"
                enabled: root.controller !== null && root.controller.canSave
                isLoading: root.controller !== null && root.controller.isSaving
                onPressed: root.controller.saveOrder()
            }
        }
    }
}
