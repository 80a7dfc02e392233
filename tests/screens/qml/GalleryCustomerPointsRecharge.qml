import QtQuick
import Qorv.Customer
import Tillora.Screens

// A recharge of a member's card over her detail: the money input with 100,000 typed and the note.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CustomerDetailPage {
        controller: CustomerDetailGallery.memberWithChange(0, "", "100,000") as CustomerDetailCtrl
        Component.onDestruction: CustomerDetailGallery.release()
    }
}
