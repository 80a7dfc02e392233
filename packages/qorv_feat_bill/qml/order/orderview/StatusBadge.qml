import QtQuick
import Qorv.Core
import Qorv.Bill

// A bill's status badge: "Đang xử lý", "Hoàn thành", "Hủy" or "Trả hàng" on its colour.
Rectangle {
    id: root
    objectName: "statusBadge"

    property int status: 0
    readonly property var look: StatusOrderComponent.status(root.status)
    readonly property string text: root.look.text

    implicitWidth: root.look.width
    implicitHeight: root.look.height
    radius: root.look.radius
    color: root.look.background
    border.color: "white"

    Text {
        objectName: "statusBadge_text"
        anchors.centerIn: parent
        text: root.look.text
        color: root.look.color
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
    }
}
