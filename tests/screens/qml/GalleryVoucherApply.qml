import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The apply sheet of a simple voucher over the café's card kinds: one applied, one ticked by hand.
Item {
    id: root
    anchors.fill: parent
    property QtObject ctrl: null
    Loader {
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ApplyVoucherPage { controller: root.ctrl }
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.ctrl = VoucherHubGallery.apply()
    }
}
