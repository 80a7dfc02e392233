import QtQuick
import Qorv.Core
import Qorv.Voucher

// The promotion list, the second tab of the voucher management page: a plain list on a phone
// (detail and form pages are pushed over it); two halves on a tablet or desktop, the right one
// following the list controller's panel mode.
AdaptivePage {
    id: root
    objectName: "voucherListPage"
    required property VoucherListController controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        VoucherListPageM {
            controller: root.controller
        }
    }
    wide: Component {
        VoucherListPageW {
            controller: root.controller
        }
    }
}
