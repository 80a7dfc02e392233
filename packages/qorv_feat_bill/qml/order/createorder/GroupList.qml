pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The wide layout's product groups: a column of full-width rows 50 high with rounded left
// corners; the chosen one light grey with its name in blue.
ListView {
    id: root
    objectName: "createOrder_groupList"
    required property CreateOrderCtrl controller

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: root.controller.listCategory
    delegate: Item {
        id: row
        required property int index
        required property var record
        readonly property bool selected: row.index === root.controller.selectedGroupIndex
        objectName: "createOrder_groupRow_" + row.index
        width: ListView.view.width
        height: 50
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 8
            radius: 10
            color: row.selected ? Theme.surfacePressed : "white"
            // Rounded on the left only: the right corners are squared off.
            Rectangle {
                anchors.right: parent.right
                width: parent.radius
                height: parent.height
                color: parent.color
            }
            Text {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: row.record.name
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: row.selected ? Font.DemiBold : Font.Normal
                color: row.selected ? Theme.appPrimaryColor : "black"
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
            }
        }
        MouseArea {
            objectName: row.objectName + "_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept(row))
                    root.controller.selectFilter(row.index)
            }
        }
    }
}
