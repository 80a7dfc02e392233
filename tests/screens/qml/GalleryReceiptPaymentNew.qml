import QtQuick
import Qorv.ReceiptPayment
import Tillora.Screens

// A new receipt: the amount at 0, no business type, today's date and "Tạo".
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateReceiptPaymentPage {
        controller: ReceiptPaymentFormGallery.newEntry(0)
    }
}
