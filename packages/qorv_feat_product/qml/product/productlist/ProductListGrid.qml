pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared

// The grid of product tiles of both lists, in the pull-to-refresh frame with load-more offered
// while it holds a product; the empty text (`emptyText`, already translated) in its place when
// it holds none. A phone shows two columns; a wide list (`wide`) as many tiles at most
// `maxTileWidth` wide as fit. `ratio` is a tile's width to its height, `gap` the space between
// tiles and around them. A tile's tap and its unit line go out with the tile's row.
Item {
    id: root
    objectName: "productListGrid"

    property var model: null
    property bool wide: false
    property bool isGas: false
    property real ratio: 0.8
    property real gap: 8
    property real maxTileWidth: 0
    property bool refreshing: false
    property bool loadingMore: false
    property string emptyText
    readonly property alias view: grid

    signal refresh()
    signal loadMore()
    signal tileTapped(int row, var id)
    signal unitTapped(int row)

    readonly property real usable: Math.max(0, width - root.gap)
    readonly property int columns: root.maxTileWidth > 0
                                   ? Math.max(1, Math.ceil(root.usable / (root.maxTileWidth + root.gap)))
                                   : 2
    readonly property real cellWidth: root.usable / root.columns
    readonly property real tileWidth: Math.max(0, root.cellWidth - root.gap)

    QORVSmartRefresher {
        objectName: root.objectName + "_refresher"
        anchors.fill: parent
        enablePullUp: grid.count > 0
        refreshing: root.refreshing
        loadingMore: root.loadingMore
        onRefresh: root.refresh()
        onLoadMore: root.loadMore()

        GridView {
            id: grid
            objectName: root.objectName + "_view"
            anchors.fill: parent
            clip: true
            leftMargin: root.gap
            topMargin: root.gap
            bottomMargin: root.gap
            cellWidth: root.cellWidth
            cellHeight: root.tileWidth / root.ratio + root.gap
            boundsBehavior: Flickable.DragOverBounds
            model: root.model
            delegate: Item {
                id: cell
                required property int index
                required property var record
                width: grid.cellWidth
                height: grid.cellHeight
                ProductListTile {
                    width: root.tileWidth
                    height: root.tileWidth / root.ratio
                    row: cell.index
                    record: cell.record
                    wide: root.wide
                    isGas: root.isGas
                    onTapped: root.tileTapped(cell.index, cell.record.id)
                    onUnitTapped: root.unitTapped(cell.index)
                }
            }
        }
    }
    Text {
        objectName: root.objectName + "_empty"
        visible: grid.count === 0
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.emptyText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 15
    }
}
