import QtQuick
import Qorv.Account
import Tillora.Screens

// The sign-up form sent incomplete: the fields' messages.
RegisterPage {
    anchors.fill: parent
    controller: AccountGallery.registerForm
    routeEntry: null
}
