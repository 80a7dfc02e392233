import QtQuick
import Qorv.ProcessingArea
import Tillora.Screens

// An area's form: the kitchen with its products, code and unit under each name.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingAreaDetailPage {
        controller: ProcessingAreaGallery.detail("Bếp", "")
    }
}
