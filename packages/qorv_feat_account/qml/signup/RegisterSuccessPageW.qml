import QtQuick
import Qorv.Core
import Qorv.Account

// The tablet-and-desktop success page: the body in the panel of the grey frame.
BackgroundImageBingW {
    objectName: "registerSuccessPageW"
    RegisterSuccess {
        anchors.centerIn: parent
        width: parent.width
    }
}
