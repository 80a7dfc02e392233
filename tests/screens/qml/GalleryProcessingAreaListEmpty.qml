import QtQuick
import Qorv.ProcessingArea
import Tillora.Screens

// The processing-area list after a search that finds no area ("Không tìm thấy khu vực"); on a
// wide screen the pane beside it shows its hint.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingAreaListScreen {
        controller: ProcessingAreaGallery.searchedList("Khu không có")
    }
}
