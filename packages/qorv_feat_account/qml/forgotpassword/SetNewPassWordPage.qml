import QtQuick
import Qorv.Core
import Qorv.Account

// "/change_password": the phone page or the tablet-and-desktop page, both on the same controller.
// No bound-component pragma here: the navigation stack creates this file in a context of its own.
AdaptivePage {
    id: root
    objectName: "setNewPassWordPage"
    required property SetPassController controller
    required property var routeEntry

    phone: Component {
        SetNewPassWordPageM { controller: root.controller }
    }
    wide: Component {
        SetNewPassWordPageW { controller: root.controller }
    }
}
