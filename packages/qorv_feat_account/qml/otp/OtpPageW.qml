import QtQuick
import Qorv.Core
import Qorv.Account

// The tablet-and-desktop code page: the body in the panel of the grey frame.
Item {
    id: root
    objectName: "otpPageW"
    required property OtpController controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        BackgroundImageBingW {
            anchors.fill: parent
            OtpPageWidget {
                anchors.fill: parent
                controller: root.controller
            }
        }
    }
}
