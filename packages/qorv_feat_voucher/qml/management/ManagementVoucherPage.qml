import QtQuick
import Qorv.Core
import Qorv.Voucher

// "/voucher_management": the simple vouchers and the promotions under one roof. A phone shows
// "Quản lý voucher" over a tab bar; a tablet or desktop a side list of the two tabs beside the
// chosen tab. The simple vouchers come first on both.
AdaptivePage {
    id: root
    objectName: "managementVoucherPage"
    required property ManagementVoucherCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        ManagementVoucherPageM {
            controller: root.controller
        }
    }
    wide: Component {
        ManagementVoucherPageW {
            controller: root.controller
        }
    }
}
