import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.ProcessingArea

// The area's product units shown in the form, in a white card, rows parted by dividers, with
// pull-to-refresh (which reads the area again). The products come whole: nothing loads below the
// last one. Without the bound-component pragma: on Qt 6.4 a list cannot make the footer of such
// a file.
Rectangle {
    id: root
    objectName: "processingAreaProductList"
    required property ProcessingAreaDetailCtrl controller
    readonly property int count: products.count
    // The card's height that shows every row.
    readonly property real contentHeight: products.contentHeight + products.topMargin

    visible: products.count > 0
    radius: 8
    color: "white"
    clip: true

    QORVSmartRefresher {
        objectName: "processingAreaDetail_refresher"
        anchors.fill: parent
        enablePullUp: true
        refreshing: root.controller.isRefreshing
        loadingMore: root.controller.isLoadingMore
        onRefresh: root.controller.onRefresh()
        onLoadMore: root.controller.onLoadMore()

        ListView {
            id: products
            objectName: "processingAreaDetail_products"
            anchors.fill: parent
            topMargin: 8
            clip: true
            model: root.controller.products
            footer: Item {
                width: 1
                height: 8
            }
            delegate: Column {
                id: row
                required property var record
                required property int index
                width: products.width
                ProcessingAreaProductRow {
                    objectName: "processingAreaProduct_" + row.index
                    width: parent.width
                    name: row.record.name ?? ""
                    code: row.record.code2 ?? ""
                    unit: row.record.unit ?? ""
                    onRemove: root.controller.deleteProductArea(row.record.id)
                }
                QORVDivider {
                    visible: row.index < products.count - 1
                    width: parent.width
                }
            }
        }
    }
}
