import QtQuick
import Qorv.Setting
import Tillora.Screens

// The store configuration with every section unfolded (a gas store): the phone page with its
// app bar; on a desktop the page as the settings screen's detail pane shows it.
ConfigPage {
    anchors.fill: parent
    controller: SettingGallery.configController()
}
