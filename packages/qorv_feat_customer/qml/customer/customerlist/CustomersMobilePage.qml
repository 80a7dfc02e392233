import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer

// The customer list: on a phone the whole page, on a wider window the middle column. Under the
// bar "Danh sách khách hàng" (its back arrow on a phone only): the search field and, while
// online, the add button; on a phone the tabs; then the rows with pull-to-refresh and load-more.
// On a desktop the "Xem thêm" pill scrolls the list to its end.
Rectangle {
    id: root
    objectName: "customersMobilePage"
    required property CustomerCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "customersMobilePage_appBar"
            Layout.fillWidth: true
            title: "customer_customerList"
            backButton: !AppConfig.isTabletDevice
        }
        QORVNoInternetBanner {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 8
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "customersMobilePage_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                borderRadius: 8
                hint: "customer_hintSearch"
                hasText: root.controller.hasSearchText
                onSearch: root.controller.onSearch(search.text)
                Component.onCompleted: search.text = root.controller.searchText
            }
            QORVCreateButton {
                objectName: "customersMobilePage_add"
                visible: !AppConfig.isOffline
                onTap: root.controller.onAddCustomer()
            }
        }
        CustomerTabBar {
            objectName: "customersMobilePage_tabs"
            visible: !AppConfig.isTabletDevice
            Layout.fillWidth: true
            Layout.topMargin: 4
            controller: root.controller
        }
        BaseGetWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            ListCustomer {
                id: list
                objectName: "customersMobilePage_list"
                anchors.fill: parent
                model: root.controller.customers
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()
                onRowTapped: (row) => root.controller.onTapCustomer(row)
            }
        }
    }
    QORVViewMorePage {
        objectName: "customersMobilePage_viewMore"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 8
        flickable: list.view
        wanted: list.view.count > 0
    }
}
