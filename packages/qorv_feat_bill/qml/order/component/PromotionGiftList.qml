pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Bill

// The gift lines of one promotion (buildItemProductPromotion; all of them when `idVoucher` is
// not given), one row each, 5 apart, not scrolling by itself; hidden when none remain.
// `lines`: the gift lines' maps.
Column {
    id: root
    objectName: "promotionGiftList"
    property var lines: []
    property var idVoucher: undefined
    readonly property var shown: PromotionComponent.giftLines(root.lines, root.idVoucher)

    visible: root.shown.length > 0
    spacing: 5
    width: parent ? parent.width : 0

    Repeater {
        model: root.shown
        delegate: PromotionGiftRow {
            required property var modelData
            required property int index
            objectName: "promotionGiftRow_" + index
            width: root.width
            line: modelData
        }
    }
}
