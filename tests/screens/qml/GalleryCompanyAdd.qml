import QtQuick
import Qorv.CompanyManage
import Tillora.Screens

// The form of a new store: the owner company chosen in the drop-down, the empty fields.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: DetailCompanyPage {
        controller: CompanyGallery.form(0, false)
    }
}
