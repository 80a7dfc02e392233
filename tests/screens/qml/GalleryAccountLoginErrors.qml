import QtQuick
import Qorv.Account
import Tillora.Screens

// The login page after a login sent empty: the fields' messages.
LoginPage {
    anchors.fill: parent
    controller: AccountGallery.loginErrors
    routeEntry: null
}
