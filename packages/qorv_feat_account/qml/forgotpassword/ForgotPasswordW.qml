import QtQuick
import Qorv.Core
import Qorv.Account

// The tablet-and-desktop account page of a password reset: the body in the grey frame's panel.
Item {
    id: root
    objectName: "forgotPasswordW"
    required property ForgotPassCtrl controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        BackgroundImageBingW {
            anchors.fill: parent
            ForgotPasswordPage {
                anchors.fill: parent
                controller: root.controller
            }
        }
    }
}
