import QtQuick
import Qorv.Invoice
import Tillora.Screens

// A published invoice being checked ("Đã phát hành", "Đang kiểm tra", its number), with the
// e-mail sheet open over it holding two chips.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: InvoiceDetailPage {
        controller: InvoiceDetailGallery.publishedWithEmail() as InvoicesDetailCtrl
        Component.onDestruction: InvoiceDetailGallery.release()
    }
}
