import QtQuick
import Qorv.Core
import Qorv.Account

// The tablet-and-desktop new-password page: the body in the grey frame's panel.
Item {
    id: root
    objectName: "setNewPassWordPageW"
    required property SetPassController controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        BackgroundImageBingW {
            anchors.fill: parent
            SetNewPassword {
                anchors.fill: parent
                controller: root.controller
            }
        }
    }
}
