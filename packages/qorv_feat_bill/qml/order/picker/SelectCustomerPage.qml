import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The customer picker of the selling screen, in its sheet: the search field with the blue "+"
// (the customer pages, then the list again), and the customers (pull to refresh, pull up for
// more). A tap on a customer closes the sheet with that customer. Its own controller is made when
// the page is built.
QORVBottomSheet {
    id: root
    objectName: "selectCustomerPage"
    readonly property SelectCustomerCtrl ctrl: holder.controller

    SelectCustomerHolder {
        id: holder
        sheetId: root.sheetId
        onCloseRequested: (result) => root.close(result)
    }

    Loader {
        objectName: "selectCustomerPage_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Layout.rightMargin: 8
                spacing: 0
                CreateOrderSearch {
                    objectName: "selectCustomerPage_search"
                    Layout.fillWidth: true
                    onSearched: (text) => root.ctrl.search(text)
                }
                QORVSquareIconButton {
                    objectName: "selectCustomerPage_add"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    onTap: root.ctrl.tapAdd()
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("../createorder/icons/add.svg")
                        color: "white"
                        size: 24
                    }
                }
            }

            QORVSmartRefresher {
                objectName: "selectCustomerPage_refresher"
                Layout.fillWidth: true
                Layout.fillHeight: true
                enablePullUp: true
                refreshing: root.ctrl.isRefreshing
                loadingMore: root.ctrl.isLoadingMore
                onRefresh: root.ctrl.refresh()
                onLoadMore: root.ctrl.loadMore()

                ListView {
                    id: list
                    objectName: "selectCustomerPage_list"
                    anchors.fill: parent
                    clip: true
                    model: root.ctrl.listCustomer
                    delegate: CustomerRow {
                        required property int index
                        objectName: "selectCustomerPage_customer_" + index
                        width: ListView.view.width
                        onTapped: root.ctrl.tapCustomer(index)
                    }
                }
            }
        }
    }
}
