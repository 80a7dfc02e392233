import QtQuick
import Qorv.Employee
import Tillora.Screens

// The empty form of a new member: no role yet, so the role block asks for one.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: StaffDetailPage {
        controller: StaffGallery.detail(0)
    }
}
