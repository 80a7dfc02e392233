import QtQuick
import Tillora.Screens

// The offline dialog over an error dialog: dialogs stack in the overlay.
Item {
    anchors.fill: parent
    Component.onCompleted: {
        GalleryActions.showError("error_error401")
        GalleryActions.showOffline()
    }
}
