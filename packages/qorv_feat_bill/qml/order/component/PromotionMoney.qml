import QtQuick
import Qorv.Core
import Qorv.Bill

// A gift line's amount after the promotion (buildMoney), in orange.
Text {
    objectName: "promotionMoney"
    property real amount: 0
    text: OrderComponent.money(amount)
    color: Theme.warning
    font.family: Theme.fontFamily
    font.pixelSize: 13
    font.weight: Font.DemiBold
}
