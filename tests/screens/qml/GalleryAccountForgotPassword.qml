import QtQuick
import Qorv.Account
import Tillora.Screens

// The account page of a password reset, a telephone number typed.
ForgotPassword {
    anchors.fill: parent
    controller: AccountGallery.forgotPassword
    routeEntry: null
}
