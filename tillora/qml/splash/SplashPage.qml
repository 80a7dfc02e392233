import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core
import Tillora.App

// The first page: the splash background with the logo in its centre while start-up runs; when
// the local store cannot be opened, its error and a retry.
Item {
    id: root
    objectName: "splashPage"
    required property SplashController controller
    required property var routeEntry

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0074BD" }
            GradientStop { position: 1; color: "#25273F" }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        QQC2.Label {
            objectName: "splashLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("label_appName")
            color: "white"
            font.pixelSize: 48
            font.bold: true
        }

        QQC2.BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: !root.controller.failed
            visible: running
            Material.accent: "white"
        }

        QQC2.Label {
            objectName: "splashError"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.controller.failed
            width: Math.min(root.width - 48, 480)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.errorText
            color: "white"
        }

        QQC2.Button {
            objectName: "splashRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.controller.failed
            text: Tr.t("label_tryAgain")
            onClicked: root.controller.retry()
        }
    }
}
