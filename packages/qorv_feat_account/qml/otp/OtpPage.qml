import QtQuick
import Qorv.Core
import Qorv.Account

// "/otp": the phone page or the tablet-and-desktop page, both on the same controller.
// No bound-component pragma here: the navigation stack creates this file in a context of its own.
Item {
    id: root
    objectName: "otpPage"
    required property OtpController controller
    required property var routeEntry

    Loader {
        anchors.fill: parent
        sourceComponent: AppConfig.isTabletDevice ? wide : phone
    }
    Component {
        id: phone
        OtpPageM { controller: root.controller }
    }
    Component {
        id: wide
        OtpPageW { controller: root.controller }
    }
}
