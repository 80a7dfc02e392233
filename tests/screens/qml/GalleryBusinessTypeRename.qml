import QtQuick
import Qorv.Core
import Tillora.Screens

// The rename sheet of "Tiền nước" over the picker, a new name typed.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        Component.onCompleted: ReceiptPaymentFormGallery.openPicker("rename")
    }
}
