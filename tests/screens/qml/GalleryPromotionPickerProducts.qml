import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// the product picker of a gift tier that holds a product: the products listed, the group choice disabled (a sheet over the page).
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Thêm mới khuyến mại" }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            PromotionGallery.openPicker(true)
    }
}
