pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The store's product groups: the search beside the "+" (a new group), then one card per group
// with pull-to-refresh and load-more, or the empty text ("Không có kết quả tìm kiếm" after a
// search). A tab of the phone's management page, where a card opens "/library_detail"; the middle
// pane on a tablet or desktop, where a card fills the form pane beside it.
Rectangle {
    id: root
    objectName: "productGroupPage"
    required property ProductGroupCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8
            QORVBuildSearch {
                id: search
                objectName: "productGroupPage_search"
                Layout.fillWidth: true
                borderColor: Theme.border
                borderRadius: 8
                hint: "label_hintSearch"
                hasText: root.controller.hasSearchText
                onSearch: root.controller.functionSearch(search.text)
                // A page made again shows what the list is filtered by.
                Component.onCompleted: search.text = root.controller.searchText
            }
            QORVCreateButton {
                objectName: "productGroupPage_add"
                onTap: root.controller.gotoProductGroupDetail()
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QORVSmartRefresher {
                objectName: "productGroupPage_refresher"
                anchors.fill: parent
                enablePullUp: true
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()

                ListView {
                    id: list
                    objectName: "productGroupPage_list"
                    anchors.fill: parent
                    clip: true
                    spacing: 8
                    leftMargin: 16
                    rightMargin: 16
                    bottomMargin: 16
                    model: root.controller.groups
                    delegate: ProductGroupRow {
                        id: row
                        required property var record
                        required property int index
                        objectName: "productGroupRow_" + row.index
                        width: list.width - 32
                        name: row.record.name ?? ""
                        countText: root.controller.countText(row.record.productCount ?? 0)
                        onTap: root.controller.gotoProductGroupRow(row.index)
                    }
                }
            }
            Text {
                objectName: "productGroupPage_empty"
                visible: list.count === 0 && !root.controller.isLoading
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.controller.emptyText
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
            QQC2.BusyIndicator {
                objectName: "productGroupPage_loading"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 8
                width: 32
                height: 32
                padding: 0
                visible: root.controller.isLoading && !root.controller.isRefreshing
                running: visible
            }
        }
    }
}
