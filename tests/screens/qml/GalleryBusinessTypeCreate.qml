import QtQuick
import Qorv.Core
import Tillora.Screens

// "Tạo phân loại" over the picker, a name typed.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        Component.onCompleted: ReceiptPaymentFormGallery.openPicker("addition")
    }
}
