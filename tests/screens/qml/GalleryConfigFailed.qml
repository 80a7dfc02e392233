import QtQuick
import Qorv.Setting
import Tillora.Screens

// The store configuration of a store whose configuration did not load: the failure and a retry,
// no values and no Save button.
ConfigPage {
    anchors.fill: parent
    controller: SettingGallery.configFailedController()
}
