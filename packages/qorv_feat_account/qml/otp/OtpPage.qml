import QtQuick
import Qorv.Core
import Qorv.Account

// "/otp": the phone page or the tablet-and-desktop page, both on the same controller.
// No bound-component pragma here: the navigation stack creates this file in a context of its own.
AdaptivePage {
    id: root
    objectName: "otpPage"
    required property OtpController controller
    required property var routeEntry

    phone: Component {
        OtpPageM { controller: root.controller }
    }
    wide: Component {
        OtpPageW { controller: root.controller }
    }
}
