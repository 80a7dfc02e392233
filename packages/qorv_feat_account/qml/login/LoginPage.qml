import QtQuick
import Qorv.Core
import Qorv.Account

// "/login": the phone page or the tablet-and-desktop page, both on the same controller.
// No bound-component pragma here: the navigation stack creates this file in a context of its own.
AdaptivePage {
    id: root
    objectName: "loginPage"
    required property LoginCtrl controller
    required property var routeEntry

    phone: Component {
        LoginPageM { controller: root.controller }
    }
    wide: Component {
        LoginPageW { controller: root.controller }
    }
}
