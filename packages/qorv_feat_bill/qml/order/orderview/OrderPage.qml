import QtQuick
import Qorv.Core
import Qorv.Bill

// The bills list: the route "/orderView" hands its controller; the frame's bills tab gives none
// and the holder finds the one the frame registered (or registers one while the page lives).
AdaptivePage {
    id: root
    objectName: "orderPage"
    focus: true

    property OrderViewCtrlImp controller: holder.controller
    property var routeEntry: null

    OrderViewHolder {
        id: holder
    }

    phone: Component {
        OrderPageM {
            controller: root.controller
        }
    }
    wide: Component {
        OrderPageW {
            controller: root.controller
        }
    }
}
