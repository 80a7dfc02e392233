import QtQuick
import Qorv.Core
import Qorv.Invoice

// "/invoices": the phone list as a page of its own, or on a tablet or desktop the tabs, the list
// and the detail pane side by side; both bound to the one list controller.
AdaptivePage {
    id: root
    objectName: "listInvoicePage"
    required property InvoicesCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        ListInvoicePageM {
            controller: root.controller
        }
    }
    wide: Component {
        ListInvoicePageW {
            controller: root.controller
        }
    }
}
