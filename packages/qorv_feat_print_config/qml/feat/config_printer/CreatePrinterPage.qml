import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The page of "/create_printer": the app bar over the wizard's steps.
Rectangle {
    id: root
    objectName: "createPrinterPage"

    required property CreatePrinterCtrl controller
    property var routeEntry: null

    color: "white"

    QORVBackgroundAppBar {
        id: appBar
        objectName: "createPrinter_appBar"
        width: parent.width
        title: "printerSetting_addNewPrinter"
    }
    CreatePrinterSteps {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
    }
}
