import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The apply sheet of a promotion over the customers, two of them applied (a sheet over the detail's app bar).
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Chi tiết khuyến mại" }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            PromotionDetailGallery.openApply(true)
    }
}
