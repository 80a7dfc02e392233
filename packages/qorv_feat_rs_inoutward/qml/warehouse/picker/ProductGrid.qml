pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// The picker's grid: tiles at most 200 wide, 8 apart, width to height 0.8; the next page comes
// when the grid is scrolled to its end; "Danh sách sản phẩm trống" without products.
Item {
    id: root
    required property SelectProductWarehouseCtrl controller

    GridView {
        id: grid
        objectName: "selectProduct_grid"
        anchors.fill: parent
        anchors.margins: 5
        clip: true
        readonly property int columns: Math.max(2, Math.ceil(width / 208))
        cellWidth: width / columns
        cellHeight: cellWidth / 0.8
        model: root.controller.products
        delegate: Item {
            id: cell
            required property var record
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            ProductTile {
                objectName: "productTile_" + cell.index
                anchors.fill: parent
                anchors.margins: 4
                record: cell.record
                index: cell.index
                showPrice: root.controller.isImportGoods
                isGas: root.controller.isGasBusiness
                onTapped: root.controller.openEditProd(cell.index)
            }
        }
        onAtYEndChanged: if (atYEnd && count > 0 && !root.controller.isLoading) root.controller.loadMore()
    }

    Text {
        objectName: "selectProduct_empty"
        visible: grid.count === 0 && !root.controller.isLoading
        anchors.centerIn: parent
        text: Tr.t("rsInoutward_errorAddPrice")
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.textSecondary
    }
}
