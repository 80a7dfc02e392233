import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig
import Tillora.Screens

// The last step: the printer's name and 80 mm paper chosen.
// A phone shows the wizard's page; a wide screen its sheet over the printer list.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: AppConfig.isTabletDevice ? wide : phone
    Component {
        id: phone
        CreatePrinterPage {
            controller: PrinterWizardGallery.wizard(2, false) as CreatePrinterCtrl
        }
    }
    Component {
        id: wide
        Item {
            QORVBackgroundAppBar {
                width: parent.width
                title: "printerSetting_listPrinter"
            }
            Component.onCompleted: PrinterWizardGallery.openSheet(2, false)
        }
    }
}
