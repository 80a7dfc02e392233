import QtQuick
import Qorv.Core
import Qorv.Voucher

// "Áp dụng ngày sinh nhật của KH": a tick box the controller's birthday flag follows.
CheckRow {
    id: root
    objectName: "birthdaySection"

    required property VoucherDetailController form

    text: "promotion_applyBirthday"
    checked: root.form.birthday
    onToggled: root.form.birthday = !root.form.birthday
}
