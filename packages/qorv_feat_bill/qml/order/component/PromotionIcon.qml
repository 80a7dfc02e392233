import QtQuick
import Qorv.Core

// The promotion mark (buildIconPromotion): a 30 × 20 pale-orange chip reading "KM".
Rectangle {
    objectName: "promotionIcon"
    property real padding: 0
    implicitWidth: 30 + 2 * padding
    implicitHeight: 20 + 2 * padding
    radius: 8
    color: Theme.warningSurface
    Text {
        anchors.centerIn: parent
        text: Tr.t("order_promotionLabel")
        color: Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.Bold
    }
}
