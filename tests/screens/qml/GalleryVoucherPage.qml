import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The voucher page of a bill of 180,000: a bill discount and a gift promotion chosen, a voucher
// not chosen, a promotion out of reach greyed, the VAT row of per-line VAT mode.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: VoucherGallery.openVoucherPage()
}
