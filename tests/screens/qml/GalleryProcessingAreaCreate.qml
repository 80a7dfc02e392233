import QtQuick
import Qorv.ProcessingArea
import Tillora.Screens

// A new area's form: no name, no product yet ("Chưa có sản phẩm nào").
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProcessingAreaDetailPage {
        controller: ProcessingAreaGallery.detail("", "")
    }
}
