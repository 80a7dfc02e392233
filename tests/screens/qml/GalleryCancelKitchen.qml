import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The kitchen-cancel sheet of a dish partly served.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: PaymentGallery.openCancelKitchen()
}
