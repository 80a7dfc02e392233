import QtQuick
import Qorv.Core
import Qorv.Account

// The phone code page: the body in the white frame, inside the loading overlay.
Item {
    id: root
    objectName: "otpPageM"
    required property OtpController controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None
        BackgroundImage {
            anchors.fill: parent
            OtpPageWidget {
                anchors.fill: parent
                controller: root.controller
            }
        }
    }
}
