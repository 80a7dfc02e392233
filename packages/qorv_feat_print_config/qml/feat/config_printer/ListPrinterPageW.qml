import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The printer list of a tablet or desktop: the list on three fifths of the width and, beside
// it, the detail of the printer tapped there (its hint until one is).
Item {
    id: root
    objectName: "listPrinterPageW"
    required property ListPrinterCtrl controller
    property var routeEntry: null

    DetailPrinterHolder {
        id: detail
    }
    Connections {
        target: root.controller
        function onDetailRequested(printer) {
            detail.controller.showRecord(printer)
        }
    }

    Row {
        anchors.fill: parent
        ListPrinterPage {
            width: root.width * 3 / 5
            height: parent.height
            controller: root.controller
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Theme.divider
        }
        DetailPrinterPage {
            width: root.width * 2 / 5 - 1
            height: parent.height
            controller: detail.controller
        }
    }
}
