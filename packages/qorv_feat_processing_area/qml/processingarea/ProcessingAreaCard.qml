import QtQuick
import Qorv.Core
import Qorv.Shared

// One processing area of the list: a white card with the area's name in bold (nothing for an area
// without one); a tap, behind the two-second tap guard, opens the area.
QORVCardBase {
    id: root
    objectName: "processingAreaCard"
    property string name
    signal tap()

    implicitHeight: 56
    getShadow: true
    colorBorder: Theme.border

    Text {
        objectName: root.objectName + "_name"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: root.name
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root))
                root.tap()
        }
    }
}
