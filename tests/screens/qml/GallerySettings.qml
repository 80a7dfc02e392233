import QtQuick
import Qorv.Core
import Tillora.App
import Tillora.Screens

// The settings tab over the café's session: the phone list, or the desktop list beside the pane
// with "Đổi mật khẩu" chosen.
SettingPage {
    anchors.fill: parent
    controller: ToolsGallery.settingController()
}
