import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The promotion detail page with its menu sheet open ("Áp dụng", "Xoá").
Item {
    id: root
    anchors.fill: parent
    property QtObject form: null
    Loader {
        anchors.fill: parent
        active: root.form !== null
        sourceComponent: VoucherDetailPage { controller: root.form }
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.form = PromotionDetailGallery.openMenu()
    }
}
