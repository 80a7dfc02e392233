import QtQuick
import Qorv.Core
import Qorv.Bill

// The toppings of a line in one text (buildItemProductTopping), in a pale-blue box; hidden when
// the line has none. `toppings`: the line's topping list (maps of their JSON keys).
Rectangle {
    id: root
    objectName: "orderToppingText"
    property var toppings: []
    readonly property string text: OrderComponent.toppingText(root.toppings)

    visible: root.text.length > 0
    implicitWidth: parent ? parent.width : 0
    implicitHeight: visible ? label.implicitHeight + 8 : 0
    radius: 6
    color: Theme.surfaceAccent

    Text {
        id: label
        objectName: "orderToppingText_text"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        text: root.text
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
}
