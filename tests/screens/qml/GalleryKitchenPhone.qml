import QtQuick
import Qorv.Kitchen
import Tillora.Screens

// The kitchen page: the café's afternoon at the bar, entry by entry (the phone's first tab).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingManagePage {
        controller: KitchenGallery.kitchen(1)
    }
}
