import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The promotion list: on a wide screen the right half holds the form of a new promotion.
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
            root.list = PromotionGallery.list("create")
    }
}
