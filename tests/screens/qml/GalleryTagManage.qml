import QtQuick
import Qorv.Tag
import Tillora.Screens

// The member-card management screen: the café's kinds under the two tabs on a phone; on a wide
// screen the tab chooser, the kinds and "Thẻ Vàng" in the detail pane.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: TagManagePage {
        controller: TagGallery.manage(1)
    }
}
