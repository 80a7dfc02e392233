import QtQuick
import Qorv.Account
import Tillora.Screens

// The store choice of an owner of two stores.
SelectCompanyPage {
    anchors.fill: parent
    controller: AccountGallery.selectCompany
    routeEntry: null
}
