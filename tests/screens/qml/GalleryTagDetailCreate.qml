import QtQuick
import Qorv.Tag
import Tillora.Screens

// A new member-card kind beside the café's default one: "Tạo thẻ", both switches free.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: TagDetailPage {
        controller: TagGallery.detail(0)
    }
}
