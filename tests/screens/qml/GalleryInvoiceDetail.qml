import QtQuick
import Qorv.Invoice
import Tillora.Screens

// An invoice not yet sent: its publishing error, "Chưa phát hành", the customer card, three lines
// (the default line left out), the totals, and "Sửa" beside "Phát hành".
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: InvoiceDetailPage {
        controller: InvoiceDetailGallery.newInvoice() as InvoicesDetailCtrl
        Component.onDestruction: InvoiceDetailGallery.release()
    }
}
