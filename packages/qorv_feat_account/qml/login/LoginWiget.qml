pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Account

// The login column, centred and scrolling: the logo (the hidden entry of the environment
// selector), the login form, and the bottom part that the page gives.
Flickable {
    id: root
    objectName: "loginWiget"
    required property LoginCtrl controller
    property Component bottomPart: null

    clip: true
    contentWidth: width
    // The column is centred while it is shorter than the page, and scrolls when it is longer.
    contentHeight: Math.max(height, column.implicitHeight + 32)
    boundsBehavior: Flickable.StopAtBounds
    QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

    Column {
        id: column
        width: root.width
        y: (root.contentHeight - implicitHeight) / 2
        spacing: 8

        LoginLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            onCountReached: root.controller.showEnvSwitcher()
        }
        LoginForm {
            x: (parent.width - width) / 2
            width: Math.min(parent.width - 32, 420)
            controller: root.controller
        }
        Item {
            width: 1
            height: 16
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            sourceComponent: root.bottomPart
        }
    }
}
