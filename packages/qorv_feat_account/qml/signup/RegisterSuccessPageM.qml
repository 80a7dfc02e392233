import QtQuick
import Qorv.Core
import Qorv.Account

// The phone success page: the body in the white frame.
BackgroundImage {
    objectName: "registerSuccessPageM"
    RegisterSuccess {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
    }
}
