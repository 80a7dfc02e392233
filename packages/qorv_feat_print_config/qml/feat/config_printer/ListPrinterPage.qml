import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The printer list: the search field beside the add button, then the store's printers; a tap
// opens a printer's detail (its own page on a phone, the pane beside the list on a wide screen).
// On a desktop the "see more" pill scrolls to the end of the list.
Rectangle {
    id: root
    objectName: "listPrinterPage"
    required property ListPrinterCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "listPrinter_appBar"
            Layout.fillWidth: true
            title: "printerSetting_listPrinter"
        }
        QORVNoInternetBanner {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "listPrinter_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                borderRadius: 8
                hasText: root.controller.hasSearchText
                onSearch: root.controller.search(search.text)
            }
            QORVCreateButton {
                objectName: "listPrinter_add"
                onTap: root.controller.addPrinter()
            }
        }
        PrinterList {
            id: printers
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            controller: root.controller
        }
    }

    QORVViewMorePage {
        objectName: "listPrinter_viewMore"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 8
        flickable: printers.list
        wanted: printers.list.count > 0
    }
}
