import QtQuick
import Qorv.Core
import Qorv.Area

// A reservation's status tag: its text on the status's colours, 100 by 25, wider for a text that
// would not fit.
Rectangle {
    id: root
    objectName: "reservationStatusTag"

    required property ReservationCtrl controller
    property int status: 0
    readonly property var look: root.controller.statusLook(root.status)

    implicitWidth: Math.max(100, label.implicitWidth + 16)
    implicitHeight: 25
    radius: 8
    color: root.look.background
    border.color: "white"

    Text {
        id: label
        objectName: "reservationStatusTag_text"
        anchors.centerIn: parent
        text: root.look.text
        color: root.look.color
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
    }
}
