import QtQuick
import Qorv.Setting
import Tillora.Screens

// The e-invoice account link of a store already linked: the header with the portal, the form,
// the note and the buttons.
ConfigAccountPage {
    anchors.fill: parent
    controller: SettingGallery.configAccountController()
}
