import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The phone layout: the app bar with a back button, unless the login forced the change (then the
// form starts with its own heading and there is no way back but its cancel button).
Rectangle {
    id: root
    objectName: "changePasswordPageM"
    required property ChangePasswordCtr controller
    color: Theme.scaffoldBackgroundColor

    QORVBackgroundAppBar {
        id: appBar
        objectName: "changePassword_appBar"
        visible: !root.controller.changePasswordFromLogin
        width: parent.width
        height: visible ? implicitHeight : 0
        title: "Đổi mật khẩu"
    }
    BaseGetWidget {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        ChangePasswordForm {
            anchors.fill: parent
            controller: root.controller
        }
    }
}
