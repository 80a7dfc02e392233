import QtQuick
import Qorv.Core
import Tillora.Screens

// The business-type picker over a payment's form: the café's payment types, "Tiền nước" chosen.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        Component.onCompleted: ReceiptPaymentFormGallery.openPicker("")
    }
}
