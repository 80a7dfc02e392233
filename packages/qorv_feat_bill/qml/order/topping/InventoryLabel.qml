import QtQuick
import Qorv.Core
import Qorv.Shared

// The stock left of a product: "Còn: " and its count, shown when the product tracks its stock
// and has some.
Text {
    id: root
    property bool tracking: false
    property real count: 0

    visible: root.tracking && root.count >= 0
    text: Tr.t("order_remain") + Currency.foreign(root.count)
    color: Theme.textHint
    font.family: Theme.fontFamily
    font.pixelSize: 10
    horizontalAlignment: Text.AlignRight
}
