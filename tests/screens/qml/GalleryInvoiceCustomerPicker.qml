import QtQuick
import Qorv.Invoice
import Tillora.Screens

// The editor with "Chọn khách hàng" open over it: the search, the add button and the café's
// customers.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: InvoiceEditPage {
        controller: InvoiceDetailGallery.editorWithPicker() as InvoicesEditCtrl
        Component.onDestruction: InvoiceDetailGallery.release()
    }
}
