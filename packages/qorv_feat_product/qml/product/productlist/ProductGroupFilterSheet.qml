pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The phone list's group sheet, titled "Nhóm sản phẩm": a search field over the sheet's own text
// (kept between openings), the store's groups as a grid of chips page after page with
// pull-to-refresh and load-more, and "Bỏ qua" / "Áp dụng". A chip only makes its group the
// choice (the chip row shows it too); "Áp dụng" closes the sheet with the choice, which then
// filters the list; "Bỏ qua", or closing it any other way, leaves the list as it was.
QORVBottomSheet {
    id: root
    objectName: "productGroupFilterSheet"

    readonly property ProductCtrl list: root.controller as ProductCtrl
    readonly property ProductGroupSheet sheet: root.list ? root.list.groupSheet : null

    function isChosen(id) {
        return root.list !== null && (id ?? null) === (root.list.selectedGroupId ?? null)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        QORVBuildSearch {
            id: search
            objectName: "productGroupFilterSheet_search"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            borderColor: Theme.border
            borderRadius: 8
            hint: "label_hintSearch"
            hasText: root.sheet !== null && root.sheet.hasSearchText
            onSearch: root.sheet.functionSearchGroup(search.text)
            Component.onCompleted: if (root.sheet) search.text = root.sheet.searchText
        }
        QORVSmartRefresher {
            objectName: "productGroupFilterSheet_refresher"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 360
            enablePullUp: true
            refreshing: root.sheet !== null && root.sheet.isRefreshing
            loadingMore: root.sheet !== null && root.sheet.isLoadingMore
            onRefresh: root.sheet.onRefreshGroup()
            onLoadMore: root.sheet.onLoadMoreGroup()

            GridView {
                id: grid
                objectName: "productGroupFilterSheet_grid"
                anchors.fill: parent
                clip: true
                leftMargin: 16
                // Cells at most 150 wide and 40 high, 8 apart.
                readonly property int columns: Math.max(1, Math.ceil((width - 32 + 8) / (150 + 8)))
                cellWidth: (width - 32 + 8) / columns
                cellHeight: 48
                boundsBehavior: Flickable.DragOverBounds
                model: root.sheet ? root.sheet.groups : null
                delegate: Item {
                    id: cell
                    required property int index
                    required property var record
                    width: grid.cellWidth
                    height: grid.cellHeight
                    QORVFilterButton {
                        objectName: "productGroupFilterSheet_chip_" + cell.index
                        width: parent.width - 8
                        height: 40
                        text: {
                            const count = cell.record.productCount ?? 0
                            return count ? cell.record.name + " (" + count + ")" : cell.record.name
                        }
                        isSelected: root.isChosen(cell.record.id)
                        onTap: root.list.selectSheetGroup(cell.index)
                    }
                }
            }
        }
        QORVBackConfirmButton {
            objectName: "productGroupFilterSheet_buttons"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            skipCloses: false
            onSkip: root.list.skipGroupSheet()
            onApply: root.list.applyGroupSheet()
        }
    }
}
