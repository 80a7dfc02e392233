import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The simple-voucher list on a phone: the search row with the "+" button over the coupon cards;
// the form opens as its own page.
BaseSearchAppBarWidget {
    id: root
    objectName: "voucherManagementPage"
    required property VoucherManagementCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    list: body.list

    ListVoucherWidget {
        id: body
        anchors.fill: parent
        controller: root.controller
    }
}
