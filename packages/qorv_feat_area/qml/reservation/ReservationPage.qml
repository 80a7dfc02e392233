import QtQuick
import Qorv.Core
import Qorv.Area

// The reservation list, route "/reservation": phone or wide layout over the route's controller.
AdaptivePage {
    id: root
    objectName: "reservationPage"
    focus: true

    required property ReservationCtrl controller
    property var routeEntry: null

    phone: Component {
        ReservationPageM {
            controller: root.controller
        }
    }
    wide: Component {
        ReservationPageW {
            controller: root.controller
        }
    }
}
