import QtQuick
import Qorv.Shift
import Tillora.Screens

// Who may open shifts: the fuel station's cashier with its role and switch.
Loader {
    anchors.fill: parent
    active: ShiftGallery.use()
    sourceComponent: EmployeePermissionPage {
        controller: ShiftGallery.permissions()
    }
}
