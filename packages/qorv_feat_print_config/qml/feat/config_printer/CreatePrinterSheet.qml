import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The printer wizard in a sheet over the printer list of a wide screen; its opener made the
// controller and closes the sheet through it.
QORVBottomSheet {
    id: root
    objectName: "createPrinterSheet"

    CreatePrinterSteps {
        anchors.fill: parent
        controller: root.controller
    }
}
