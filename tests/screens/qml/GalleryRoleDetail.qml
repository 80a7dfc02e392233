import QtQuick
import Qorv.Employee
import Tillora.Screens

// A role of the café in the editor: "Thu ngân", its banner, its code and name, the tree with
// the staff group and the order group opened (partly ticked), "Nhân bản" and "Cập nhật".
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: PermissionDetailPage {
        controller: RoleGallery.editor(2)
    }
}
