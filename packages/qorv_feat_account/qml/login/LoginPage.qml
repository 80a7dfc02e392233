import QtQuick
import Qorv.Core
import Qorv.Account

// "/login": the phone page or the tablet-and-desktop page, both on the same controller.
// No bound-component pragma here: the navigation stack creates this file in a context of its own.
Item {
    id: root
    objectName: "loginPage"
    required property LoginCtrl controller
    required property var routeEntry

    Loader {
        anchors.fill: parent
        sourceComponent: AppConfig.isTabletDevice ? wide : phone
    }
    Component {
        id: phone
        LoginPageM { controller: root.controller }
    }
    Component {
        id: wide
        LoginPageW { controller: root.controller }
    }
}
