import QtQuick
import Qorv.ProcessingArea
import Tillora.Screens

// The kitchen's form with a search that finds none of its products ("Không tìm thấy sản phẩm").
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingAreaDetailPage {
        controller: ProcessingAreaGallery.detail("Bếp", "zzz")
    }
}
