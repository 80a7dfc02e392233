pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The product grid: tiles at most 200 wide, 8 apart both ways, width to height 0.8, with 8 at the
// sides (and at top and bottom on the phone), inside the pull-to-refresh and load-more frame.
Item {
    id: root
    objectName: "createOrder_grid"
    required property CreateOrderCtrl controller
    property bool phone: true
    readonly property alias view: grid

    readonly property real side: 8
    readonly property real gap: 8
    readonly property int columns: Math.max(1, Math.ceil((width - 2 * side + gap) / (200 + gap)))
    // A cell is a tile and the gap after it; the last column's gap lies in the right margin.
    readonly property real cellWidth: Math.max(0, (width - 2 * side + gap) / columns)
    readonly property real tileWidth: Math.max(0, cellWidth - gap)

    QORVSmartRefresher {
        anchors.fill: parent
        enablePullUp: true
        refreshing: root.controller.isRefreshing
        loadingMore: root.controller.isLoadingMore
        onRefresh: root.controller.onRefresh()
        onLoadMore: root.controller.onLoadMore()

        GridView {
            id: grid
            objectName: "createOrder_gridView"
            anchors.fill: parent
            clip: true
            leftMargin: root.side
            rightMargin: root.side - root.gap
            topMargin: root.phone ? 8 : 0
            bottomMargin: root.phone ? 8 : 0
            cellWidth: root.cellWidth
            cellHeight: root.tileWidth / 0.8 + root.gap
            boundsBehavior: Flickable.DragOverBounds
            model: root.controller.listProduct
            delegate: Item {
                id: cell
                required property int index
                required property var model
                width: grid.cellWidth
                height: grid.cellHeight
                ProductTile {
                    width: root.tileWidth
                    height: root.tileWidth / 0.8
                    row: cell.index
                    productName: cell.model.productName
                    unit: cell.model.unit
                    imageUrl: cell.model.imageUrl
                    salePrice: cell.model.salePrice
                    quantityText: cell.model.quantityText
                    isSelected: cell.model.isSelected
                    haveTopping: cell.model.haveTopping
                    isAddProduct: cell.model.isAddProduct
                    inventoryTracking: cell.model.inventoryTracking
                    inventoryCount: cell.model.inventoryCount
                    showPromotionIcon: cell.model.showPromotionIcon
                    isGas: root.controller.isGas
                    onTapped: root.controller.selectProduct(cell.index)
                    onQuantityEdited: (text) => root.controller.setQuantity(cell.index, text)
                }
            }
        }
    }
}
