import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig
import Tillora.Screens

// The LAN step: the address typed, the connection guide below it.
// A phone shows the wizard's page; a wide screen its sheet over the printer list.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: AppConfig.isTabletDevice ? wide : phone
    Component {
        id: phone
        CreatePrinterPage {
            controller: PrinterWizardGallery.wizard(1, false) as CreatePrinterCtrl
        }
    }
    Component {
        id: wide
        Item {
            QORVBackgroundAppBar {
                width: parent.width
                title: "printerSetting_listPrinter"
            }
            Component.onCompleted: PrinterWizardGallery.openSheet(1, false)
        }
    }
}
