import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The phone product list, the products tab of the phone management page and, with its own app
// bar, the page of "/product": the search field with the barcode and add buttons, the row of
// group chips with the tune icon that opens the group sheet, then the products two a row with
// pull-to-refresh and load-more, or the empty text ("Không có kết quả tìm kiếm" after a search
// with text, else "Không có sản phẩm nào"). A tile opens the product form on its product; the
// add button on a new one.
Rectangle {
    id: root
    objectName: "productPage"
    required property ProductCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            // Opened as a route of its own, the list has the standard bar and its back arrow.
            QORVBackgroundAppBar {
                objectName: "productPage_appBar"
                visible: root.routeEntry !== null
                Layout.fillWidth: true
                title: "productGroup_product"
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
                    objectName: "productPage_search"
                    Layout.fillWidth: true
                    borderColor: Theme.border
                    borderRadius: 8
                    hint: "label_hintSearch"
                    hasText: root.controller.hasSearchText
                    onSearch: root.controller.onSearch(search.text)
                    Component.onCompleted: search.text = root.controller.searchText
                }
                Rectangle {
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    radius: 8
                    color: "white"
                    border.width: 1
                    border.color: Theme.border
                    QORVIconButton {
                        objectName: "productPage_barcode"
                        anchors.fill: parent
                        source: Qt.resolvedUrl("icons/barcode.svg")
                        color: Theme.appPrimaryColor
                        size: 24
                        onTap: root.controller.scanBarcode()
                    }
                }
                QORVCreateButton {
                    objectName: "productPage_add"
                    onTap: root.controller.openProduct(null)
                }
            }
            ProductGroupChipRow {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 8
                controller: root.controller
            }
            ProductListGrid {
                objectName: "productPage_grid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.controller.products
                isGas: root.controller.isGas
                ratio: 0.8
                // Two a row on a phone; a wide window (the route opened on a desktop) fits more
                // tiles of a phone's size rather than two huge ones.
                maxTileWidth: AppConfig.isTabletDevice ? 200 : 0
                refreshing: root.controller.isRefreshing
                loadingMore: root.controller.isLoadingMore
                emptyText: root.controller.emptyText
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()
                onTileTapped: (row, id) => root.controller.openProduct(id)
                onUnitTapped: (row) => root.controller.openUnits(row)
            }
        }
    }
}
