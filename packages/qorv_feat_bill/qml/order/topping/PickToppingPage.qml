import QtQuick
import Qorv.Core
import Qorv.Bill

// The topping picker as the phone layout's route "/pickTopping": the route makes its controller
// from the route's ToppingArgument and goes back with the picker's result.
AdaptivePage {
    id: root
    objectName: "pickToppingPage"
    required property PickToppingCtrl controller
    property var routeEntry: null

    phone: Component {
        PickToppingContent {
            controller: root.controller
            wide: false
        }
    }
    wide: Component {
        PickToppingContent {
            controller: root.controller
            wide: true
        }
    }
}
