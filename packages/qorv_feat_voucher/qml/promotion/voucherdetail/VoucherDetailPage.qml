import QtQuick
import Qorv.Core
import Qorv.Voucher

// "/promotion_detail": one promotion read-only in three tabs (information, conditions, usage
// history), its menu (apply, delete) and the edit button. On a phone a page of its own with the
// app bar; on a tablet or desktop the right half of the promotion list, without app bar and with
// the menu as a small floating button.
AdaptivePage {
    id: root
    objectName: "voucherDetailPage"
    required property VoucherDetailController controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        VoucherDetailView {
            controller: root.controller
            wide: false
        }
    }
    wide: Component {
        VoucherDetailView {
            controller: root.controller
            wide: true
        }
    }
}
