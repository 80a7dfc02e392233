import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The body of the no-internet dialog: the disconnected picture, the two texts and the pair
// "Quay lại" (closes) / "Tạo đơn hàng" (the caller's action).
Rectangle {
    id: root
    objectName: "noInternetDialog"
    property string backText: "productDetail_backButton"
    property string createText: "home_createBill"
    property var backKey: root
    property var createKey: root
    signal back()
    signal create()

    implicitWidth: 480
    implicitHeight: 360
    radius: 8
    color: "white"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        Item {
            Layout.fillHeight: true
        }
        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 110
            Layout.preferredWidth: 160
            source: QORVAssets.disconnect
            sourceSize: Qt.size(320, 220)
            fillMode: Image.PreserveAspectFit
        }
        Text {
            Layout.fillWidth: true
            text: Tr.t("connectInternet_messageUseNoInternet")
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: Tr.t("connectInternet_modeNoInternetRecommend")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            QORVButtonBorder {
                objectName: "noInternetDialog_back"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: root.backText
                actionKey: root.backKey
                onTap: root.back()
            }
            QORVElevatedButton {
                objectName: "noInternetDialog_create"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: root.createText
                color: Theme.appPrimaryColor
                fontSize: 14
                actionKey: root.createKey
                onPressed: root.create()
            }
        }
    }
}
