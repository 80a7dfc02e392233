import QtQuick
import Qorv.Core
import Qorv.Bill

// The price before the promotion (buildTextPromotion): grey and struck through.
Item {
    id: root
    objectName: "promotionStrikeText"
    property real amount: 0
    property real paddingRight: 8
    implicitWidth: label.implicitWidth + root.paddingRight
    implicitHeight: label.implicitHeight
    Text {
        id: label
        objectName: "promotionStrikeText_text"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: PromotionComponent.textPromotion(root.amount)
        color: Theme.textInactive
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.strikeout: true
    }
}
