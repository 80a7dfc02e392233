import QtQuick
import Qorv.ReceiptPayment
import Tillora.Screens

// An opened payment of 2,500,000 ("Tiền nước"), with "Cập nhật" and the bin.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReceiptPaymentForm {
        ctrl: ReceiptPaymentFormGallery.entry(false)
    }
}
