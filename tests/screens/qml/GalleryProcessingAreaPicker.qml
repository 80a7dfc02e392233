import QtQuick
import Qorv.ProcessingArea
import Tillora.Screens

// The product picker over the bar's form: the catalogue's units, the bar's own ticked and two
// more ticked.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingAreaDetailPage {
        controller: ProcessingAreaGallery.detail("Quầy bar", "")
        Component.onCompleted: ProcessingAreaGallery.openPicker()
    }
}
