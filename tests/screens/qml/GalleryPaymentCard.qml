import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The payment sheet with the member card paying, a debt left and another means named.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: PaymentGallery.openPaymentCard()
}
