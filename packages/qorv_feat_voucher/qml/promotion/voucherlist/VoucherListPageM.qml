import QtQuick
import Qorv.Core
import Qorv.Voucher

// The promotion list on a phone: the search bar and the cards, no app bar (the management page
// has it).
Rectangle {
    id: root
    objectName: "voucherListPageM"
    required property VoucherListController controller

    color: Theme.scaffoldBackgroundColor

    VoucherListBody {
        anchors.fill: parent
        controller: root.controller
    }
}
