import QtQuick
import Qorv.Core
import Qorv.Account

// "/register": the phone page or the tablet-and-desktop page, both on the same controller.
// No bound-component pragma here: the navigation stack creates this file in a context of its own.
AdaptivePage {
    id: root
    objectName: "registerPage"
    required property RegisterCtrl controller
    required property var routeEntry

    phone: Component {
        RegisterPageM { controller: root.controller }
    }
    wide: Component {
        RegisterPageW { controller: root.controller }
    }
}
