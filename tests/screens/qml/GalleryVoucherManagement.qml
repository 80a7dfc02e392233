import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The voucher management page on its first tab, the simple vouchers of the café.
Item {
    id: root
    anchors.fill: parent
    property QtObject ctrl: null
    Loader {
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ManagementVoucherPage { controller: root.ctrl }
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.ctrl = VoucherHubGallery.management(0)
    }
}
