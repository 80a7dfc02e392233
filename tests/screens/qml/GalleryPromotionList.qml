import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The promotion list: the three promotions of the café; on a wide screen the right half's hint.
Item {
    id: root
    anchors.fill: parent
    property QtObject list: null
    Loader {
        anchors.fill: parent
        active: root.list !== null
        sourceComponent: VoucherListPage { controller: root.list }
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.list = PromotionGallery.list("hint")
    }
}
