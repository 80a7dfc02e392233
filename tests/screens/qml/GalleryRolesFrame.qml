import QtQuick
import Qorv.Employee
import Tillora.Screens

// The staff-and-roles frame on its roles tab: the café's roles under the two tabs on a phone;
// on a wide screen the side list, the roles and "Thu ngân" in the editor column.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: StaffManagePage {
        controller: RoleGallery.frame(2)
    }
}
