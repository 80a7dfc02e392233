import QtQuick
import Qorv.Core

// A plain tap detector around its content (baseOnAction): no ink, no highlight; a tap emits `tap`
// through the tap guard, so a second tap on the same action within 2 s is dropped.
Item {
    id: root
    objectName: "baseOnAction"
    default property alias content: holder.data
    // What the tap guard knows the action by: this view unless the caller names it.
    property var actionKey: root
    signal tap()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root.actionKey))
                root.tap()
        }
    }
}
