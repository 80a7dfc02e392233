import QtQuick
import Qorv.PrintConfig
import Tillora.Screens

// The detail refusing a blank name and the address "192.168.1.300", each under its field.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: DetailPrinterPage {
        controller: PrinterGallery.detailController(true)
    }
}
