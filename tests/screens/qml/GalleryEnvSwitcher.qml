import QtQuick
import Qorv.Core
import Tillora.App
import Tillora.Screens

// The environment selector over the settings, as seven taps on the about line open it.
SettingPage {
    anchors.fill: parent
    controller: ToolsGallery.settingController()
    Component.onCompleted: ToolsGallery.showEnvSwitcher()
}
