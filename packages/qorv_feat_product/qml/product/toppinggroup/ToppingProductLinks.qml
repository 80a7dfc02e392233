pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The tab "Liên kết": the products that use the group, each with its picture, its name and its
// sale price, divided by lines; read only. Without any, "Không có sản phẩm liên kết".
Item {
    id: root
    objectName: "toppingProductLinks"
    required property ProductToppingDetailCtrl controller

    ListView {
        id: list
        objectName: root.objectName + "_list"
        anchors.fill: parent
        anchors.margins: 12
        clip: true
        model: root.controller.productLinks
        delegate: Column {
            id: row
            required property var record
            required property int index
            width: list.width
            ToppingProductRow {
                objectName: "toppingProductLink_" + row.index
                width: parent.width
                name: row.record.name ?? ""
                imageUrl: row.record.imageUrl ?? ""
                salePrice: row.record.salePrice ?? 0
                isGas: root.controller.isGasBusiness
            }
            QORVDivider {
                width: parent.width
            }
        }
    }
    QORVListEmpty {
        objectName: root.objectName + "_empty"
        anchors.centerIn: parent
        width: parent.width
        visible: list.count === 0
        translate: false
        message: root.controller.linksEmptyText
    }
}
