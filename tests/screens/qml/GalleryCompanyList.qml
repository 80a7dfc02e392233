import QtQuick
import Qorv.CompanyManage
import Tillora.Screens

// The owner's stores grouped by owner company, the group open with the café marked: the list
// alone on a phone; on a wide screen the fuel station in the form beside it.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CompanyManagePage {
        controller: CompanyGallery.list(102)
    }
}
