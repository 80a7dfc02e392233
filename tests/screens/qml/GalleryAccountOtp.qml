import QtQuick
import Qorv.Account
import Tillora.Screens

// The code page of a sign-up, four digits typed, the countdown running.
OtpPage {
    anchors.fill: parent
    controller: AccountGallery.otp
    routeEntry: null
}
