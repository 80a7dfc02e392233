import QtQuick
import Qorv.Invoice
import Tillora.Screens

// The invoice list's filter sheet over the list, "Tháng này" chosen: both days filled and the
// clear button shown.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ListInvoicePage {
        controller: InvoiceGallery.list(false) as InvoicesCtrl
        routeEntry: ({})
        Component.onCompleted: InvoiceGallery.openFilter()
        Component.onDestruction: InvoiceGallery.release()
    }
}
