import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Qorv.Core

QQC2.ApplicationWindow {
    id: root
    width: 1280
    height: 800
    minimumWidth: 390
    minimumHeight: 600
    visible: true
    title: Tr.t("label_appName")
    color: "#F0EFF2"

    Column {
        anchors.centerIn: parent
        spacing: 12
        QQC2.Label {
            objectName: "appName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("label_appName")
            font.pixelSize: 36
            font.bold: true
            color: "#0074BD"
        }
        QQC2.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("label_loading")
            font.pixelSize: 16
        }
    }
}
