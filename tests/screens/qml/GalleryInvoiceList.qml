import QtQuick
import Qorv.Invoice
import Tillora.Screens

// The invoice list of "/invoices": on a phone the tabs, the search row and the date sections; on
// a wide window the tab column, the list and the detail column's hint.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ListInvoicePage {
        controller: InvoiceGallery.list(false) as InvoicesCtrl
        routeEntry: ({})
        Component.onDestruction: InvoiceGallery.release()
    }
}
