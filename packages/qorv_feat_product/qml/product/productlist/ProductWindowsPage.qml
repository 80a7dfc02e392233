import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The tablet-and-desktop product list, the middle pane of the management page: the search field,
// the group drop-down (200 × 40; "Select Item" until the groups have loaded) and the add button,
// then tiles at most 165 wide with pull-to-refresh and load-more, or "Không có sản phẩm nào"
// centred. A tile fills the product form beside the list; the add button empties it for a new
// product. On a desktop the "Xem thêm" pill scrolls the grid to its end.
Rectangle {
    id: root
    objectName: "productWindowsPage"
    required property ProductWindowCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    // Bumped by every change of the drop-down's groups, so its entries follow them.
    property int groupsRevision: 0
    readonly property var groupEntries: {
        root.groupsRevision
        const groups = root.controller.groups
        const out = []
        for (let row = 0; row < groups.count; ++row) {
            const g = groups.get(row)
            const count = g.productCount ?? 0
            out.push({ key: row, label: count ? g.name + " (" + count + ")" : g.name })
        }
        return out
    }
    Connections {
        target: root.controller.groups
        function onModelReset() { root.groupsRevision++ }
        function onRowsInserted() { root.groupsRevision++ }
        function onRowsRemoved() { root.groupsRevision++ }
        function onDataChanged() { root.groupsRevision++ }
    }

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 8
                spacing: 8
                QORVBuildSearch {
                    id: search
                    objectName: "productWindowsPage_search"
                    Layout.fillWidth: true
                    borderColor: Theme.border
                    borderRadius: 8
                    hint: "label_hintSearch"
                    hasText: root.controller.hasSearchText
                    onSearch: root.controller.onSearch(search.text)
                    Component.onCompleted: search.text = root.controller.searchText
                }
                QORVDropdown {
                    id: groups
                    objectName: "productWindowsPage_groups"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 40
                    border.width: 1
                    border.color: Theme.border
                    items: root.groupEntries
                    selectedKey: root.controller.selectedGroupIndex
                    onChanged: (key) => root.controller.onSelectGroup(key)
                    // Before the groups have loaded: the list icon and "Select Item".
                    Row {
                        objectName: "productWindowsPage_groupsHint"
                        visible: root.controller.selectedGroupIndex < 0
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        QORVIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            source: Qt.resolvedUrl("icons/list.svg")
                            color: Theme.textSecondary
                            size: 20
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Select Item"
                            color: Theme.textPlaceholder
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                    }
                }
                QORVCreateButton {
                    objectName: "productWindowsPage_add"
                    onTap: root.controller.openProduct(null)
                }
            }
            ProductListGrid {
                id: grid
                objectName: "productWindowsPage_grid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.controller.products
                wide: true
                isGas: root.controller.isGas
                ratio: 0.75
                maxTileWidth: 165
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                emptyText: Tr.t("product_notFoundProduct")
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()
                onTileTapped: (row, id) => root.controller.openProduct(id)
                onUnitTapped: (row) => root.controller.openUnits(row)
            }
        }
    }
    QORVViewMorePage {
        objectName: "productWindowsPage_viewMore"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 8
        flickable: grid.view
        wanted: grid.view.count > 0
    }
}
