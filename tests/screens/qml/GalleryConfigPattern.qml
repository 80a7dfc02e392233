import QtQuick
import Qorv.Setting
import Tillora.Screens

// The store configuration with its pattern list open (a long pattern ends with an ellipsis).
ConfigPage {
    anchors.fill: parent
    controller: SettingGallery.configController()
    Component.onCompleted: SettingGallery.showPatternList()
}
