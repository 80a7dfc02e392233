import QtQuick
import Qorv.PrintConfig
import Tillora.Screens

// The LAN printer's detail page as the phone's list opens it.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: DetailPrinterPage {
        controller: PrinterGallery.detailController()
    }
}
