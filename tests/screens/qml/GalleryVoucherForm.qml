import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher
import Tillora.Screens

// The simple-voucher form of an existing voucher: 10 %, paused, 01/05/2024 to 30/06/2024, the menu
// button (in the app bar on a phone, floating on a wide screen).
Item {
    id: root
    anchors.fill: parent
    property QtObject form: null
    Loader {
        anchors.fill: parent
        active: root.form !== null
        sourceComponent: CreateVoucherPage { controller: root.form }
    }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            root.form = SimpleVoucherGallery.form()
    }
}
