import QtQuick
import Qorv.Core
import Qorv.PrintConfig
import Tillora.Screens

// The printer list with its first printer tapped: on a desktop the LAN printer in the pane
// beside the list (a phone would open its page; see GalleryPrinterDetail).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ListPrinterScreen {
        id: screen
        controller: PrinterGallery.listController()
        Connections {
            target: screen.controller.items
            function onCountChanged() {
                if (screen.controller.items.count > 0 && AppConfig.isTabletDevice)
                    PrinterGallery.showFirstInPane()
            }
        }
    }
}
