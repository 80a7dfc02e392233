import QtQuick
import Qorv.Kitchen
import Tillora.Screens

// The kitchen page: the preparation list by dish.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingManagePage {
        controller: KitchenGallery.kitchen(2)
    }
}
