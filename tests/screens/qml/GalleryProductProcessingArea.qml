import QtQuick
import Tillora.Screens

// The product form's processing-area picker: the café's active areas with the bar chosen.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Item {
        Component.onCompleted: ProductProcessingAreaGallery.openPicker(2)
    }
}
