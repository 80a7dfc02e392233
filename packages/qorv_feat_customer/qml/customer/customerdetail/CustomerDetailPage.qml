import QtQuick
import Qorv.Core
import Qorv.Customer

// "/customer_detail": one customer or supplier, or a new one. On a phone a page of its own with
// the back button and "Huỷ bỏ"; on a tablet or desktop the right pane of the customer page, which
// hands it the record to show (until then it shows its hint).
AdaptivePage {
    id: root
    objectName: "customerDetailPage"
    required property CustomerDetailCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        CustomerDetailBody {
            controller: root.controller
            routeEntry: root.routeEntry
            wide: false
        }
    }
    wide: Component {
        CustomerDetailBody {
            controller: root.controller
            routeEntry: root.routeEntry
            wide: true
        }
    }
}
