pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// A list of bills, grouped by bill day, newest day first, 10 apart: the list's own rows, or with
// `isOfflineList` the offline bills (the offline-bills sheet). Built, and again whenever the
// connection goes or comes back, it tells the controller which rows to show.
Item {
    id: root
    objectName: "listOrder"
    required property OrderViewCtrlImp controller
    property bool isOfflineList: false
    property bool pullToRefresh: false
    readonly property Flickable flickable: list
    readonly property int count: grouped.count

    function chooseRows() {
        if (AppConfig.isOffline)
            root.controller.showOffline(true)
        else if (AppConfig.showOnline)
            root.controller.showOffline(false)
    }

    Component.onCompleted: root.chooseRows()
    Connections {
        target: AppConfig
        function onIsOfflineChanged() {
            root.chooseRows()
        }
        function onShowOnlineChanged() {
            root.chooseRows()
        }
    }

    OrderListRows {
        id: grouped
        rows: root.isOfflineList ? (root.controller.offline ? root.controller.offline.offlineList : null)
                                 : root.controller.rows
    }

    QORVListEmpty {
        objectName: root.objectName + "_empty"
        visible: grouped.count === 0
        anchors.fill: parent
        message: "bills_noOrderYet"
    }

    QORVSmartRefresher {
        visible: grouped.count > 0
        anchors.fill: parent
        enablePullUp: root.pullToRefresh
        refreshing: root.pullToRefresh && root.controller.isRefreshing
        loadingMore: root.pullToRefresh && root.controller.isLoadingMore
        onRefresh: if (root.pullToRefresh) root.controller.refreshList()
        onLoadMore: if (root.pullToRefresh) root.controller.loadMore()

        ListView {
            id: list
            objectName: root.objectName + "_listView"
            anchors.fill: parent
            // A phone's rows keep off the screen's edges; the wide layout's column has its own.
            anchors.leftMargin: AppConfig.isTabletDevice ? 0 : 12
            anchors.rightMargin: AppConfig.isTabletDevice ? 0 : 12
            clip: true
            spacing: 10
            topMargin: 8
            bottomMargin: 8
            model: grouped
            onContentYChanged: root.controller.onScrollOffset(contentY - originY)
            Connections {
                target: root.controller
                function onScrollToTopRequested() {
                    list.positionViewAtBeginning()
                }
            }
            delegate: Column {
                id: entry
                required property int index
                required property var record
                required property string day
                required property string dayText
                required property int dayCount
                required property bool firstOfDay
                required property string time
                required property string total
                required property int sourceRow
                required property int active
                required property real amount
                width: ListView.view.width
                spacing: 0

                OrderDayHeader {
                    objectName: root.objectName + "_dayHeader_" + entry.index
                    visible: entry.firstOfDay && entry.day.length > 0
                    width: parent.width
                    topGap: entry.index === 0 || AppConfig.isOffline ? 0 : 12
                    dayText: entry.dayText
                    dayCount: entry.dayCount
                }
                OrderRow {
                    objectName: root.objectName + "_row_" + entry.index
                    width: parent.width
                    controller: root.controller
                    isOfflineList: root.isOfflineList
                    record: entry.record
                    sourceRow: entry.sourceRow
                    active: entry.active
                    amount: entry.amount
                    time: entry.time
                    total: entry.total
                }
            }
        }
    }
}
