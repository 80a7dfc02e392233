import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The tablet-and-desktop login page: the login column in the panel of the grey frame, with the
// mobile application's QR code at the bottom.
Item {
    id: root
    objectName: "loginPageW"
    required property LoginCtrl controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None

        BackgroundImageBingW {
            anchors.fill: parent
            LoginWiget {
                anchors.fill: parent
                controller: root.controller
                bottomPart: Component {
                    Row {
                        spacing: 12
                        Image {
                            objectName: "loginQrCode"
                            // Decoded off the GUI thread, after the page's first frame.
                            asynchronous: true
                            width: 72
                            height: 72
                            source: "../images/qr_app.svg"
                            sourceSize: Qt.size(144, 144)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 220
                            text: Tr.t("login_downloadApp")
                            wrapMode: Text.Wrap
                            color: Theme.textBody
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                }
            }
        }
    }
}
