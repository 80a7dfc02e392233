import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Bill

// One gift line (buildItem): the "KM" mark and "x" + quantity + name at the left; the price
// before the promotion above the amount after it at the right. `line`: the gift line's map.
Item {
    id: root
    objectName: "promotionGiftRow"
    property var line: ({})
    implicitWidth: parent ? parent.width : 0
    implicitHeight: Math.max(left.implicitHeight, right.implicitHeight)

    RowLayout {
        id: left
        anchors.left: parent.left
        anchors.right: right.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        PromotionIcon {}
        Text {
            objectName: "promotionGiftRow_text"
            Layout.fillWidth: true
            text: PromotionComponent.giftLineText(root.line)
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }
    Column {
        id: right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        PromotionStrikeText {
            anchors.right: parent.right
            paddingRight: 0
            amount: root.line.amount || 0
        }
        PromotionMoney {
            anchors.right: parent.right
            amount: root.line.totalPreTax || 0
        }
    }
}
