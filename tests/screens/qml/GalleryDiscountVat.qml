import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The tax-reduction page switched on at 5 % of 1,000,000: 10,000 ₫.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: DiscountVatGallery.openChosen()
}
