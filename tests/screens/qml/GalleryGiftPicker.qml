import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The gift-product picker of a promotion as it opens: three cakes, none chosen.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: GiftPickingGallery.openGiftPicker()
}
