import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// A bill paid in cash as the payment sheet opens.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: PaymentGallery.openPayment()
}
