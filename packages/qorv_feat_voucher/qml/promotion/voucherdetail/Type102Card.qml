import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Voucher

// A tier of a bill-amount gift (kind 102): the bill-total range, the gift quantity and the gift
// goods.
TierFrame {
    id: root

    required property var tier

    objectName: "tier102_" + root.tierIndex
    showClose: root.tier.showClose
    showAdd: root.tier.showAdd
    validate: () => {
        const a = minValue.validate()
        const b = getQuantity.validate()
        const c = getGoods.validate()
        return a && b && c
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
    TierNumberField {
        id: getQuantity
        objectName: root.objectName + "_getQuantity"
        Layout.fillWidth: true
        form: root.form
        tierIndex: root.tierIndex
        field: "getQuantity"
        label: "promotion_getQuantity"
        hint: "promotion_inputQuantity"
        required: true
        value: root.tier.getQuantity
    }
    GoodsField {
        id: getGoods
        objectName: root.objectName + "_getGoods"
        Layout.fillWidth: true
        form: root.form
        tierIndex: root.tierIndex
        value: root.tier.getGoodsText
    }
}
