import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The goods of one side of a tier (what is given, or for kind 200 what must be bought): a
// read-only field listing the chosen products ("code - name") or groups; a tap opens the product
// picker, whose confirmed choice the controller applies.
PromoTextField {
    id: root

    required property VoucherDetailController form
    required property int tierIndex
    property bool buySide: false

    label: root.buySide ? "promotion_buyProduct" : "promotion_getProduct"
    hint: "promotion_selectProduct"
    required: true
    readOnly: true
    onTapped: root.form.pickGoods(root.tierIndex, root.buySide)
}
