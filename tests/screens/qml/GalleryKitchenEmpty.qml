import QtQuick
import Qorv.Kitchen
import Tillora.Screens

// The kitchen page with nothing to prepare or serve.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingManagePage {
        controller: KitchenGallery.kitchen(1, 0, true)
    }
}
