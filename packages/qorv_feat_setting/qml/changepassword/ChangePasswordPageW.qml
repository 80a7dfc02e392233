import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The tablet and desktop layout: no app bar (the settings pane has its own title). Forced by the
// login, the form stands alone in a centred column a third of the window wide.
Rectangle {
    id: root
    objectName: "changePasswordPageW"
    required property ChangePasswordCtr controller
    color: Theme.scaffoldBackgroundColor

    readonly property real windowWidth: Window.window ? Window.window.width : width

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        ChangePasswordForm {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.controller.changePasswordFromLogin ? Math.max(360, root.windowWidth / 3) : parent.width
            controller: root.controller
            wide: true
            buttonWidth: root.windowWidth / 3
        }
    }
}
