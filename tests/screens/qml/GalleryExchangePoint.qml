import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The point-exchange sheet: 40 of 150 points at 100 ₫ give 4,000 ₫.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: ExchangePointGallery.openExchange()
}
