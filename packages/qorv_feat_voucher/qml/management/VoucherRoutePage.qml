import QtQuick
import Qorv.Core
import Qorv.Voucher

// "/voucher": the simple-voucher list as a page of its own, the phone list on a phone and the
// two halves on a tablet or desktop, as the window is when the route opens.
AdaptivePage {
    id: root
    objectName: "voucherRoutePage"
    required property VoucherManagementCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        VoucherManagementPage {
            controller: root.controller
        }
    }
    wide: Component {
        VoucherManagementPageW {
            controller: root.controller
        }
    }
}
