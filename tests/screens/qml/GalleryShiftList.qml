import QtQuick
import Qorv.Shift
import Tillora.Screens

// The fuel station's shifts with the open-shift banner: the list on a phone; on a wide screen
// the running shift in the detail pane beside it.
Loader {
    anchors.fill: parent
    active: ShiftGallery.use()
    sourceComponent: ShiftManagementPage {
        controller: ShiftGallery.list(2, true)
    }
}
