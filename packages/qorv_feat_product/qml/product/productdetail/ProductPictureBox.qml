import QtQuick
import Qorv.Core
import Qorv.Shared

// The product's picture in a 127 by 127 rounded box, scaled to cover it; without one, the
// products icon in blue (the gas cylinder for a gas business); an edit badge at its bottom right.
Item {
    id: root
    objectName: "productPicture"
    property string path
    property bool isGas: false
    signal tapped()

    implicitWidth: 127
    implicitHeight: 127

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 12
        color: "white"
        border.width: 1
        border.color: Theme.borderLightPrimary
        clip: true
        Image {
            objectName: root.objectName + "_image"
            anchors.fill: parent
            anchors.margins: 1
            visible: root.path.length > 0
            source: root.path.length > 0 ? "file:" + root.path : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: false
        }
        QORVIcon {
            objectName: root.objectName + "_placeholder"
            anchors.centerIn: parent
            visible: root.path.length === 0
            source: root.isGas ? QORVAssets.gasCylinder : QORVAssets.products
            color: Theme.appPrimaryColor
            size: 64
        }
    }
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -4
        width: 30
        height: 30
        radius: 15
        color: Theme.appPrimaryColor
        border.color: "white"
        border.width: 2
        QORVIcon {
            anchors.centerIn: parent
            source: Qt.resolvedUrl("icons/edit.svg")
            color: "white"
            size: 16
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
