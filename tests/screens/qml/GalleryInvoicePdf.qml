import QtQuick
import Qorv.Invoice
import Tillora.Screens

// "XEM HÓA ĐƠN" with the share icon over the sample invoice PDF drawn page by page.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: PdfViewerPage {
        controller: InvoiceDetailGallery.pdfView() as InvoiceViewController
        Component.onDestruction: InvoiceDetailGallery.release()
    }
}
