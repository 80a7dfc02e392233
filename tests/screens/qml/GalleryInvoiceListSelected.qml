import QtQuick
import Qorv.Invoice
import Tillora.Screens

// The invoice list in selection mode: the round checkboxes of the selectable invoices, two ticked,
// and the bar "Chọn tất cả (2)" with "Phát hành".
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ListInvoicePage {
        controller: InvoiceGallery.list(true) as InvoicesCtrl
        routeEntry: ({})
        Component.onDestruction: InvoiceGallery.release()
    }
}
