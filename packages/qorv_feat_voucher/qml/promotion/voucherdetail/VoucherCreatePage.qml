import QtQuick
import Qorv.Core
import Qorv.Voucher

// "/promotion_create": the promotion form, for a new promotion or (given one) to edit it. On a
// phone a page of its own with the app bar; on a tablet or desktop the right half of the
// promotion list, without app bar and with the cancel button.
AdaptivePage {
    id: root
    objectName: "voucherCreatePage"
    required property VoucherDetailController controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        VoucherCreatePageM {
            controller: root.controller
        }
    }
    wide: Component {
        VoucherCreatePageW {
            controller: root.controller
        }
    }
}
