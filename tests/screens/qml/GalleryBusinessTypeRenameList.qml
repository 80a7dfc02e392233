import QtQuick
import Qorv.Core
import Tillora.Screens

// The rename list over the picker: every type with its pencil.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        Component.onCompleted: ReceiptPaymentFormGallery.openPicker("renameList")
    }
}
