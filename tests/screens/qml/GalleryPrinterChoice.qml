import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The printer-choice sheet of a print that holds the LAN printer (outlined in the accent blue).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Item {
        QORVBackgroundAppBar { width: parent.width; title: "configPrint_preview" }
        Component.onCompleted: PrinterGallery.openChoice()
    }
}
