import QtQuick
import Qorv.Core
import Qorv.RsInoutward

// "/warehouse": the document list as a page of its own on a phone, or on a tablet or desktop the
// list beside the detail of the tapped document; both bound to the one list controller.
AdaptivePage {
    id: root
    objectName: "warehousePage"
    required property WarehouseCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        WarehousePageM {
            controller: root.controller
        }
    }
    wide: Component {
        WarehousePageW {
            controller: root.controller
        }
    }
}
