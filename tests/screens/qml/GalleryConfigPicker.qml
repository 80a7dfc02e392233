import QtQuick
import Qorv.Setting
import Tillora.Screens

// The store configuration with the publishing-method picker open.
ConfigPage {
    id: root
    anchors.fill: parent
    controller: SettingGallery.configController()
    Component.onCompleted: root.controller.tapInvoiceMethod()
}
