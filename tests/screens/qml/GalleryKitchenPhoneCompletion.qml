import QtQuick
import Qorv.Kitchen
import Tillora.Screens

// The kitchen page: the drinks made and waiting to be served (the phone's second tab).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingManagePage {
        controller: KitchenGallery.kitchen(1, 1)
    }
}
