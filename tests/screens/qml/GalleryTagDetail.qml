import QtQuick
import Qorv.Tag
import Tillora.Screens

// A member-card kind's detail: "Thẻ Thân thiết", the café's default kind (switches locked, no
// bin), with its two holders.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: TagDetailPage {
        controller: TagGallery.detail(3)
    }
}
