import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The simple-voucher list: four coupons of the café; on a wide screen the right half's hint.
Item {
    id: root
    anchors.fill: parent
    property QtObject list: null
    Loader {
        anchors.fill: parent
        active: root.list !== null
        sourceComponent: VoucherManagementPageW { controller: root.list }
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.list = SimpleVoucherGallery.list(false)
    }
}
