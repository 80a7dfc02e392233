import QtQuick
import Qorv.Core
import Qorv.Account

// The phone new-password page: the body in the white frame.
Item {
    id: root
    objectName: "setNewPassWordPageM"
    required property SetPassController controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        BackgroundImage {
            anchors.fill: parent
            SetNewPassword {
                anchors.fill: parent
                controller: root.controller
            }
        }
    }
}
