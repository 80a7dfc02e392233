import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The gift-product picker with one cake chosen twice: the promotion's limit reached.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: GiftPickingGallery.openGiftPickerChosen()
}
