pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Kitchen

// One list of the kitchen queue under pull-to-refresh and load-more: a table group (the by-table
// view) as its header over one card per dish, any other entry as one card; the empty view when
// the list is empty, and the see-more pill over a list that is not.
Item {
    id: root
    required property ProcessingCtrl controller
    // The preparation list (status 0), else the completion list.
    required property bool preparation
    readonly property var listModel: root.preparation ? root.controller.listProcessing : root.controller.listCompletion
    readonly property bool empty: root.listModel.count === 0
    readonly property alias listView: list

    KitchenEmptyView {
        objectName: root.objectName + "_empty"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: root.empty
        message: root.preparation ? "processing_emptyPrepair" : "processing_emptyDone"
    }

    QORVSmartRefresher {
        objectName: root.objectName + "_refresher"
        anchors.fill: parent
        enablePullUp: true
        refreshing: root.preparation ? root.controller.isRefreshing : root.controller.isRefreshingSupply
        loadingMore: root.preparation ? root.controller.isLoadingMore : root.controller.isLoadingMoreSupply
        onRefresh: root.preparation ? root.controller.onRefresh() : root.controller.onRefreshSupply()
        onLoadMore: root.preparation ? root.controller.onLoadMore() : root.controller.onLoadMoreSupply()

        ListView {
            id: list
            objectName: root.objectName + "_list"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            topMargin: 10
            spacing: 10
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: root.listModel
            delegate: ColumnLayout {
                id: entry
                // The row's card under the list model's role names; a plain copy, so a row being
                // removed keeps reading what it showed.
                required property string productName
                required property string toppingsText
                required property int status
                required property string unitText
                required property string remainderText
                required property string createTimeText
                required property string byUserText
                required property string orderText
                required property var deletes
                required property bool showTimeLine
                required property bool showOrder
                required property bool isTableGroup
                required property string areaUnitName
                required property string totalQuantityText
                required property string completeTableText
                required property var dishes
                required property int index
                readonly property var card: ({
                    "productName": entry.productName,
                    "toppingsText": entry.toppingsText,
                    "status": entry.status,
                    "unitText": entry.unitText,
                    "remainderText": entry.remainderText,
                    "createTimeText": entry.createTimeText,
                    "byUserText": entry.byUserText,
                    "orderText": entry.orderText,
                    "deletes": entry.deletes,
                    "showTimeLine": entry.showTimeLine,
                    "showOrder": entry.showOrder,
                    "isTableGroup": entry.isTableGroup,
                    "areaUnitName": entry.areaUnitName,
                    "totalQuantityText": entry.totalQuantityText,
                    "completeTableText": entry.completeTableText
                })
                objectName: root.objectName + "_entry_" + entry.index
                width: ListView.view.width
                spacing: 8

                ProcessingTableHeader {
                    objectName: entry.objectName + "_header"
                    Layout.fillWidth: true
                    visible: entry.isTableGroup
                    group: entry.card
                    onCompleteTable: root.controller.completeTable(entry.index)
                }
                ProcessingItem {
                    objectName: entry.objectName + "_card"
                    Layout.fillWidth: true
                    visible: !entry.isTableGroup
                    card: entry.card
                    onAction: action => root.controller.complete(entry.index, action, root.preparation ? 0 : 1)
                }
                Repeater {
                    model: entry.isTableGroup ? entry.dishes : []
                    delegate: ProcessingItem {
                        id: dish
                        required property var modelData
                        required property int index
                        objectName: entry.objectName + "_dish_" + dish.index
                        Layout.fillWidth: true
                        card: dish.modelData
                        onAction: action => root.controller.completeDish(entry.index, dish.index, action)
                    }
                }
            }
        }
    }

    QORVViewMorePage {
        objectName: root.objectName + "_viewMore"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        flickable: list
        wanted: !root.empty
    }
}
