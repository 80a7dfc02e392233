import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The printer-choice sheet of a print: the store's printers only (no search, no add button
// unless there are none), the one the print holds outlined in the accent blue; a tap closes the
// sheet with that printer. PrinterChoice::choose opens it with a list of its own.
QORVBottomSheet {
    id: root
    objectName: "listPrinterBottomSheet"
    required property ListPrinterCtrl listController

    PrinterList {
        anchors.fill: parent
        anchors.margins: 8
        controller: root.listController
        choosing: true
    }
}
