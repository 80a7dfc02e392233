import QtQuick
import Qorv.Shift
import Tillora.Screens

// A finished shift's detail: its cash figures with the variance, the sales and its note.
Loader {
    anchors.fill: parent
    active: ShiftGallery.use()
    sourceComponent: ShiftDetailPage {
        controller: ShiftGallery.detail(1)
    }
}
