import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Voucher

// A rule of a buy X get Y promotion (kind 200): what must be bought and how much, the discount on
// the gift, the gift quantity and the gift goods.
TierFrame {
    id: root

    required property var tier

    objectName: "tier200_" + root.tierIndex
    showClose: root.tier.showClose
    showAdd: root.tier.showAdd
    validate: () => {
        const checks = [buyQuantity.validate(), buyGoods.validate(), discount.validate(),
                        getQuantity.validate(), getGoods.validate()]
        return checks.every((ok) => ok)
    }

    TierNumberField {
        id: buyQuantity
        objectName: root.objectName + "_buyQuantity"
        Layout.fillWidth: true
        form: root.form
        tierIndex: root.tierIndex
        field: "buyQuantity"
        label: "promotion_buyQuantity"
        hint: "promotion_inputQuantity"
        required: true
        value: root.tier.buyQuantity
    }
    GoodsField {
        id: buyGoods
        objectName: root.objectName + "_buyGoods"
        Layout.fillWidth: true
        form: root.form
        tierIndex: root.tierIndex
        buySide: true
        value: root.tier.buyGoodsText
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
