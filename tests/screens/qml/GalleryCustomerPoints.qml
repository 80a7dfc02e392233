import QtQuick
import Qorv.Customer
import Tillora.Screens

// The exchange of a member's points over her detail: her current points, 10 points typed and the
// 10,000 đ they give (not typed), the note, the keypad or the confirm.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CustomerDetailPage {
        controller: CustomerDetailGallery.memberWithChange(3, "10", "") as CustomerDetailCtrl
        Component.onDestruction: CustomerDetailGallery.release()
    }
}
