import QtQuick
import Qorv.PrintConfig
import Tillora.Screens

// The café's printers: the phone list; on a desktop the list with the detail's hint beside it.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ListPrinterScreen {
        controller: PrinterGallery.listController()
    }
}
