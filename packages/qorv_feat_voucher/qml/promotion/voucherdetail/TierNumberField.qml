import QtQuick
import Qorv.Core
import Qorv.Voucher

// A money or quantity field of a tier card, bound to one number of the tier (`field`: "minValue",
// "maxValue", "getQuantity" or "buyQuantity"): the stored plain digits are shown, each edit goes
// to the controller (an empty text stores none).
PromoTextField {
    id: root

    required property VoucherDetailController form
    required property int tierIndex
    required property string field

    number: true
    onValueEdited: (text) => root.form.setTierNumber(root.tierIndex, root.field, text)
}
