import QtQuick
import Qorv.ProcessingArea
import Tillora.Screens

// The processing-area list: the café's kitchen and bar (on a wide screen the kitchen in the
// pane beside the list, with its products).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingAreaListScreen {
        controller: ProcessingAreaGallery.list(true)
    }
}
