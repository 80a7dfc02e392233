pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared

// The tablet and desktop side list of areas (the all entry first), the selected one marked; a
// tap shows that area.
Rectangle {
    id: root
    objectName: "tableAreaList"
    required property var controller
    radius: 8
    color: "white"
    clip: true

    ListView {
        objectName: "tableAreaList_list"
        anchors.fill: parent
        anchors.margins: 4
        model: root.controller.areas
        delegate: Column {
            id: row
            required property var record
            required property int rowIndex
            width: ListView.view.width
            QORVFilterBtnWithIcon {
                objectName: "tableAreaRow_" + row.rowIndex
                width: parent.width
                text: row.record.name
                // A pump is drawn as the area titles draw it.
                icon: root.controller.isGasBusiness ? Qt.resolvedUrl("icons/fuel.svg") : Qt.resolvedUrl("icons/area.svg")
                isSelected: row.record.id === root.controller.selectedAreaId
                onTap: root.controller.selectArea(row.record.id)
            }
            QORVDivider {
                width: parent.width
            }
        }
    }
}
