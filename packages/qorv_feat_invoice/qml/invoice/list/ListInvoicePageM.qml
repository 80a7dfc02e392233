import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// The invoice list: on a phone the whole page (the bar "Hóa đơn điện tử" with its back arrow and
// the tabs), on a wider window the middle column (no back arrow, no tabs). Then the search row
// with the filter button, the sections, and in selection mode the selection bar. On a desktop the
// "Xem thêm" pill scrolls the list to its end.
Rectangle {
    id: root
    objectName: "listInvoicePageM"
    required property InvoicesCtrl controller
    property bool wideColumn: false
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "listInvoicePageM_appBar"
            Layout.fillWidth: true
            title: "home_labelBillexa"
            backButton: !root.wideColumn
        }
        InvoiceTabBar {
            objectName: "listInvoicePageM_tabs"
            visible: !root.wideColumn
            Layout.fillWidth: true
            controller: root.controller
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 8
            Layout.bottomMargin: 4
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "listInvoicePageM_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                borderRadius: 8
                hint: "invoice_searchInvoiceHintKeyword"
                hasText: root.controller.hasSearchText
                onSearch: root.controller.onSearch(search.text)
                Component.onCompleted: search.text = root.controller.searchText
            }
            QORVBaseOnAction {
                objectName: "listInvoicePageM_filter"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                onTap: root.controller.onFilter()
                Rectangle {
                    width: 40
                    height: 40
                    radius: 8
                    color: Theme.appPrimaryColor
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/filter.svg")
                        color: "white"
                        size: 22
                    }
                }
            }
        }
        BaseGetWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            InvoiceList {
                id: list
                objectName: "listInvoicePageM_list"
                anchors.fill: parent
                controller: root.controller
            }
        }
        InvoiceSelectionBar {
            objectName: "listInvoicePageM_selectionBar"
            visible: root.controller.selectionMode
            Layout.fillWidth: true
            controller: root.controller
        }
    }
    QORVViewMorePage {
        objectName: "listInvoicePageM_viewMore"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: root.controller.selectionMode ? 70 : 12
        flickable: list.view
        wanted: root.controller.isShowToTop
    }
}
