import QtQuick
import Qorv.Invoice
import Tillora.Screens

// "Chỉnh sửa hoá đơn": the customer, the arising date, the payment method and the three money
// fields, then "Cập nhật".
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: InvoiceEditPage {
        controller: InvoiceDetailGallery.editor() as InvoicesEditCtrl
        Component.onDestruction: InvoiceDetailGallery.release()
    }
}
