import QtQuick
import Qorv.Employee
import Tillora.Screens

// A member's detail: "Nguyễn Thị Thu Hà", cashier of the café, with the bin.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: StaffDetailPage {
        controller: StaffGallery.detail(2)
    }
}
