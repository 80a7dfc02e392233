import QtQuick
import Qorv.Core
import Qorv.PrintConfig

// "/list_printer": the list with the detail beside it on a tablet or desktop, the list alone on
// a phone. Both layouts share the route's list controller.
AdaptivePage {
    id: root
    objectName: "listPrinterScreen"
    required property ListPrinterCtrl controller
    property var routeEntry: null

    phone: Component {
        ListPrinterPage {
            controller: root.controller
        }
    }
    wide: Component {
        ListPrinterPageW {
            controller: root.controller
        }
    }
}
