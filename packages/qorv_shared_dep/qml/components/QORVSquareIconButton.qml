import QtQuick
import Qorv.Core

// The child filling a blue square with rounded corners and a short ripple; not guarded.
Rectangle {
    id: root
    objectName: "squareIconButton"
    default property alias content: holder.data
    signal tap()
    implicitWidth: 40
    implicitHeight: 40
    radius: 8
    color: Theme.appPrimaryColor
    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "white"
        opacity: area.pressed ? 0.25 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    MouseArea {
        id: area
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
