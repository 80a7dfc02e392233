import QtQuick
import Qorv.Core
import Qorv.Shared

// The application's app-bar action button: the icon centred in a white circle 40 wide, tapped
// through the shared tap guard, with 8 of room at its right.
Item {
    id: root
    objectName: "createOrderIconButton"
    property url source
    property color iconColor: Theme.appPrimaryColor
    property int iconSize: 22
    property var actionKey: root
    signal tap()

    implicitWidth: 48
    implicitHeight: 40

    Rectangle {
        width: 40
        height: 40
        radius: 20
        color: "white"
        QORVIcon {
            anchors.centerIn: parent
            source: root.source
            color: root.iconColor
            size: root.iconSize
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        width: 40
        height: 40
        onClicked: {
            if (TapGuard.accept(root.actionKey))
                root.tap()
        }
    }
}
