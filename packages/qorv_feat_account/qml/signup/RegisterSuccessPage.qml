import QtQuick
import Qorv.Core
import Qorv.Account

// "/success": the phone page or the tablet-and-desktop page. It has no controller of its own.
// No bound-component pragma here: the navigation stack creates this file in a context of its own.
AdaptivePage {
    id: root
    objectName: "registerSuccessPage"
    required property QtObject controller
    required property var routeEntry

    phone: Component {
        RegisterSuccessPageM {}
    }
    wide: Component {
        RegisterSuccessPageW {}
    }
}
