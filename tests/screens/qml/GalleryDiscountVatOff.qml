import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The tax-reduction page opened on a bill without a reduction.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: DiscountVatGallery.openOff()
}
