import QtQuick
import Qorv.ReceiptPayment
import Tillora.Screens

// A receipt linked to a bill: amount and note read-only, no save button, the bin still there.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReceiptPaymentForm {
        ctrl: ReceiptPaymentFormGallery.entry(true)
    }
}
