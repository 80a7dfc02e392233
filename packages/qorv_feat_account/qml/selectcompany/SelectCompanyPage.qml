import QtQuick
import Qorv.Core
import Qorv.Account

// The store choice: the phone page or the tablet-and-desktop page, both on the same controller.
// No bound-component pragma here: the navigation stack creates this file in a context of its own.
AdaptivePage {
    id: root
    objectName: "selectCompanyPage"
    required property SelectCompanyCtrl controller
    required property var routeEntry

    phone: Component {
        SelectCompanyPageM { controller: root.controller }
    }
    wide: Component {
        SelectCompanyWPage { controller: root.controller }
    }
}
