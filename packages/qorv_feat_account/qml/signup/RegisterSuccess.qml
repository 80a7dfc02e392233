import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// A finished sign-up: the user name and password went to the telephone or e-mail; the button
// leads back to the login.
Column {
    id: root
    objectName: "registerSuccess"
    spacing: 16

    BuildBackButton {}
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 180
        source: "../images/register_success.svg"
        sourceSize: Qt.size(width, height)
    }
    Text {
        objectName: "registerSuccessTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("login_registerSuccess")
        color: Theme.appPrimaryColor
        font.family: Theme.fontFamily
        font.pixelSize: 22
        font.weight: Font.Bold
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("login_otpWillSend")
        color: Theme.textBody
        font.family: Theme.fontFamily
        font.pixelSize: 15
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    QORVElevatedButton {
        objectName: "registerSuccessLogin"
        width: parent.width
        height: 48
        text: "login_loginBtn"
        onPressed: Router.offAllNamed("/login")
    }
}
