import QtQuick
import Qorv.ReceiptPayment
import Tillora.Screens

// The form before the list hands it an entry: on a wide screen its hint alone, on a phone a new
// receipt.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReceiptPaymentForm {
        ctrl: ReceiptPaymentFormGallery.empty()
    }
}
