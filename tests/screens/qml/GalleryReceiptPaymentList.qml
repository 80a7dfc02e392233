import QtQuick
import Qorv.ReceiptPayment
import Tillora.Screens

// The cash book: this month's balance and totals, the entries by day with today's shown; on a
// wide screen the form beside the list.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReceiptPaymentPage {
        controller: ReceiptPaymentGallery.list()
    }
}
