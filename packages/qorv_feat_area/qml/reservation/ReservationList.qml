pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The reservations with pull-to-refresh and load-more: one under another on a phone, a grid of
// cards (at most a quarter of the screen wide, 200 high) on a wide layout; the empty view when
// there are none.
Item {
    id: root
    objectName: "reservationList"

    required property ReservationCtrl controller
    property bool grid: false
    property real screenWidth: width

    signal opened(int row)

    ReservationEmpty {
        objectName: "reservationList_empty"
        anchors.centerIn: parent
        width: parent.width
        visible: root.controller.reservations.count === 0
    }

    QORVSmartRefresher {
        anchors.fill: parent
        visible: !root.grid
        enablePullUp: true
        refreshing: root.controller.isRefreshing
        loadingMore: root.controller.isLoadingMore
        onRefresh: root.controller.refresh()
        onLoadMore: root.controller.loadMore()
        ListView {
            objectName: "reservationList_list"
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8
            clip: true
            model: root.grid ? null : root.controller.reservations
            delegate: ReservationCard {
                width: ListView.view.width
                controller: root.controller
                onOpened: root.opened(rowIndex)
            }
        }
    }

    QORVSmartRefresher {
        anchors.fill: parent
        visible: root.grid
        enablePullUp: true
        refreshing: root.controller.isRefreshing
        loadingMore: root.controller.isLoadingMore
        onRefresh: root.controller.refresh()
        onLoadMore: root.controller.loadMore()
        GridView {
            id: gridView
            objectName: "reservationList_grid"
            readonly property int columns: Math.max(1, Math.ceil(width / (root.screenWidth / 4)))
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            // The tallest card of the list, so a card whose texts take more room grows, and
            // the rows with it.
            property real tallest: 0
            cellWidth: width / columns
            cellHeight: Math.max(208, tallest + 8)
            model: root.grid ? root.controller.reservations : null
            delegate: Item {
                id: cell
                required property var record
                required property int rowIndex
                width: gridView.cellWidth
                height: gridView.cellHeight
                ReservationCard {
                    anchors.fill: parent
                    anchors.margins: 4
                    onImplicitHeightChanged: gridView.tallest = Math.max(gridView.tallest, implicitHeight)
                    Component.onCompleted: gridView.tallest = Math.max(gridView.tallest, implicitHeight)
                    controller: root.controller
                    record: cell.record
                    rowIndex: cell.rowIndex
                    onOpened: root.opened(cell.rowIndex)
                }
            }
        }
    }
}
