import QtQuick
import Qorv.Setting
import Tillora.Screens

// The selling section of a gas store (the accounts' assignment) and the print templates.
ConfigPage {
    anchors.fill: parent
    controller: SettingGallery.configSellingController()
}
