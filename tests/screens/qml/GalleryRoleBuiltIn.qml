import QtQuick
import Qorv.Employee
import Tillora.Screens

// A built-in role in the editor: read-only, no banner and no bin, "Nhân bản" alone.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: PermissionDetailPage {
        controller: RoleGallery.editor(1002)
    }
}
