import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Voucher

// A tier of a tiered bill discount (kind 100): the bill-total range and the discount.
TierFrame {
    id: root

    required property var tier

    objectName: "tier100_" + root.tierIndex
    showClose: root.tier.showClose
    showAdd: root.tier.showAdd
    validate: () => {
        const a = minValue.validate()
        const b = discount.validate()
        return a && b
    }

    TierNumberField {
        id: minValue
        objectName: root.objectName + "_minValue"
        Layout.fillWidth: true
        form: root.form
        tierIndex: root.tierIndex
        field: "minValue"
        label: "promotion_minValue"
        hint: "promotion_inputValue"
        required: true
        value: root.tier.minValue
    }
    TierNumberField {
        objectName: root.objectName + "_maxValue"
        Layout.fillWidth: true
        form: root.form
        tierIndex: root.tierIndex
        field: "maxValue"
        label: "promotion_maxValue"
        hint: "promotion_inputValue"
        value: root.tier.maxValue
    }
    DiscountField {
        id: discount
        objectName: root.objectName + "_discount"
        Layout.fillWidth: true
        form: root.form
        tierIndex: root.tierIndex
        percentMode: root.tier.percentMode
        discountText: root.tier.discountText
    }
}
