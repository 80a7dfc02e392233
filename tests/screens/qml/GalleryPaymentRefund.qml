import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The payment sheet handing money back.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: PaymentGallery.openRefund()
}
