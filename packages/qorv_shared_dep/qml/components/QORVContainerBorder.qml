import QtQuick
import Qorv.Core

// A box with a fill, rounded corners and a 1-wide border (unless `isNoBorder`); when `tappable`
// a tap runs `tap` with touch feedback (through the tap guard when `guarded`).
Rectangle {
    id: root
    objectName: "containerBorder"
    default property alias content: inner.data
    property color borderColor: Theme.borderLightPrimary
    property bool isNoBorder: false
    property bool tappable: false
    property bool hasShadow: false
    property bool guarded: false
    // What the tap guard knows the action by: the box itself unless the caller names it.
    property var actionKey: root

    signal tap()

    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    radius: 8
    color: Theme.scaffoldBackgroundColor
    border.width: isNoBorder ? 0 : 1
    border.color: borderColor

    Rectangle {
        visible: root.hasShadow
        z: -1
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: root.radius
        color: Theme.shadowSoft
    }
    Item {
        id: inner
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "black"
        opacity: area.pressed ? 0.08 : 0
        visible: root.tappable
    }
    MouseArea {
        id: area
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        enabled: root.tappable
        visible: root.tappable
        onClicked: {
            if (!root.guarded || TapGuard.accept(root.actionKey))
                root.tap()
        }
    }
}
