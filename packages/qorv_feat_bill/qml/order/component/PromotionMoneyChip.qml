import QtQuick
import Qorv.Core
import Qorv.Bill

// A promotion's discount in a small pale-orange chip (buildMoneyPromotion): "- 10 %" for a value
// up to 100, else "- 20,000 ₫".
Rectangle {
    id: root
    objectName: "promotionMoneyChip"
    property real value: 0
    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: Theme.warningSurface
    Text {
        id: label
        objectName: "promotionMoneyChip_text"
        anchors.centerIn: parent
        text: PromotionComponent.moneyPromotion(root.value)
        color: Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
}
