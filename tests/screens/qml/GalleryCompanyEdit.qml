import QtQuick
import Qorv.CompanyManage
import Tillora.Screens

// The form of the fuel station after a check: its owner company, a blank name and a short
// phone with their messages.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: DetailCompanyPage {
        controller: CompanyGallery.form(102, true)
    }
}
