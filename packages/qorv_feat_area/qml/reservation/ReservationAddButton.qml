import QtQuick
import Qorv.Core

// The title bar's add action: a new, empty reservation.
Item {
    id: root
    objectName: "reservation_add"
    signal tap()
    implicitWidth: 48
    implicitHeight: 48
    Text {
        anchors.centerIn: parent
        text: "+"
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 28
    }
    MouseArea {
        objectName: "reservation_addArea"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
