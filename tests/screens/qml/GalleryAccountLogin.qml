import QtQuick
import Qorv.Account
import Tillora.Screens

// The login page with a user name typed.
LoginPage {
    anchors.fill: parent
    controller: AccountGallery.login
    routeEntry: null
}
