import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core

// The page of a screen that is not built yet: it names the screen that will be there.
QQC2.Page {
    id: root
    required property QtObject controller
    required property var routeEntry
    objectName: "pendingPage"

    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    header: QQC2.ToolBar {
        visible: Router.depth > 1
        Material.background: Theme.appPrimaryColor
        QQC2.ToolButton {
            objectName: "pendingBack"
            text: "‹"
            font.pixelSize: 28
            Material.foreground: "white"
            onClicked: Router.back()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 8
        QQC2.Label {
            objectName: "pendingTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t(root.controller ? root.controller.screen : "")
            font.pixelSize: 24
            font.bold: true
            color: Theme.appPrimaryColor
        }
        QQC2.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.routeEntry ? root.routeEntry.name : ""
            color: Theme.textSubtle
        }
    }
}
