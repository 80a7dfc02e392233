import QtQuick
import Qorv.Core
import Qorv.Account

// The phone account page of a password reset: the body in the white frame.
Item {
    id: root
    objectName: "forgotPasswordM"
    required property ForgotPassCtrl controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        BackgroundImage {
            anchors.fill: parent
            ForgotPasswordPage {
                anchors.fill: parent
                controller: root.controller
            }
        }
    }
}
