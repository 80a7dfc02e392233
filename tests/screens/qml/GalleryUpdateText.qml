import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The one-field sheet asking a typed VAT rate for a product.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: OrderGallery.openUpdateText()
}
