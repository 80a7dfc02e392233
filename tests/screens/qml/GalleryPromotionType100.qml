import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The promotion form, a promotion of kind 100 filled: its tiers, goods and time sections: a page of its own on a phone, the right half's form on a wide
// screen.
Item {
    id: root
    anchors.fill: parent
    property QtObject form: null
    Loader {
        anchors.fill: parent
        active: root.form !== null
        sourceComponent: VoucherCreatePage { controller: root.form }
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.form = PromotionGallery.form(100)
    }
}
