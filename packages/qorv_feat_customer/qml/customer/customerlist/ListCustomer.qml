pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared

// The rows of the customer list in the pull-to-refresh frame (load-more offered while it holds
// a row), 12 below the top and 8 apart; "Không tìm thấy thông tin khách hàng" centred when it
// holds none. A row's tap goes out with its row.
Item {
    id: root
    objectName: "listCustomer"
    property var model: null
    property bool refreshing: false
    property bool loadingMore: false
    readonly property alias view: list

    signal refresh()
    signal loadMore()
    signal rowTapped(int row)

    QORVSmartRefresher {
        objectName: root.objectName + "_refresher"
        anchors.fill: parent
        enablePullUp: list.count > 0
        refreshing: root.refreshing
        loadingMore: root.loadingMore
        onRefresh: root.refresh()
        onLoadMore: root.loadMore()

        ListView {
            id: list
            objectName: root.objectName + "_view"
            anchors.fill: parent
            clip: true
            topMargin: 12
            spacing: 8
            boundsBehavior: Flickable.DragOverBounds
            model: root.model
            delegate: Item {
                id: cell
                required property int index
                required property var record
                width: list.width
                height: row.implicitHeight
                CustomerRow {
                    id: row
                    objectName: "listCustomer_row_" + cell.index
                    x: 8
                    width: cell.width - 16
                    height: implicitHeight
                    record: cell.record
                    row: cell.index
                    onTapped: root.rowTapped(cell.index)
                }
            }
        }
    }
    Text {
        objectName: root.objectName + "_empty"
        visible: list.count === 0
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Tr.t("customerDetail_notFoundInfor")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
}
