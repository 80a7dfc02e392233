import QtQuick
import Qorv.Account
import Tillora.Screens

// The new-password page with a repetition that differs.
SetNewPassWordPage {
    anchors.fill: parent
    controller: AccountGallery.setPassword
    routeEntry: null
}
