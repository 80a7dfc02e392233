import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The point-exchange sheet of a card kind without an exchange rate.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: ExchangePointGallery.openNoRate()
}
