import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The simple-voucher list: on a wide screen the right half shows the first voucher's form, its
// coupon marked.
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
            root.list = SimpleVoucherGallery.list(true)
    }
}
