import QtQuick
import Qorv.Core
import Qorv.Bill

// An offline bill's sending state: "Chưa đồng bộ", "Đã đồng bộ" or "Đồng bộ lỗi"; nothing for a
// bill of the back-end.
Rectangle {
    id: root
    objectName: "activeBadge"

    property int active: -1
    readonly property var look: StatusOrderComponent.active(root.active)
    readonly property string text: root.look.text

    visible: root.look.shown
    implicitWidth: root.look.shown ? root.look.width : 0
    implicitHeight: root.look.shown ? root.look.height : 0
    radius: root.look.radius
    color: root.look.background
    border.color: "white"

    Text {
        objectName: "activeBadge_text"
        anchors.centerIn: parent
        text: root.look.text
        color: root.look.color
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
    }
}
