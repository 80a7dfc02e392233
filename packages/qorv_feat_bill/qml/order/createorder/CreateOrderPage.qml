import QtQuick
import Qorv.Core
import Qorv.Bill

// The create-order screen ("/createorder"): the phone layout or the tablet-and-desktop layout,
// both over the route's controller. The back key runs the screen's back rule.
AdaptivePage {
    id: root
    objectName: "createOrderPage"
    focus: true

    required property CreateOrderCtrl controller
    property var routeEntry: null

    Keys.onEscapePressed: (event) => {
        event.accepted = true
        root.controller.checkBackButton()
    }
    Keys.onBackPressed: (event) => {
        event.accepted = true
        root.controller.checkBackButton()
    }

    phone: Component {
        CreateOrderPageM {
            controller: root.controller
        }
    }
    wide: Component {
        CreateOrderPageW {
            controller: root.controller
        }
    }
}
