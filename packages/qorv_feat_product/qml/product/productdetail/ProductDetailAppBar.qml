import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The form's app bar: "Tạo sản phẩm" for a new product, "Chi tiết sản phẩm" for a loaded one,
// with the white round delete button of a loaded product.
QORVBackgroundAppBar {
    id: root
    objectName: "productDetail_appBar"
    required property ProductDetailCtrlImp controller

    title: root.controller.isCreate ? "product_addProduct" : "order_titleEditProduct"

    Item {
        objectName: "productDetail_delete"
        visible: !root.controller.isCreate
        implicitWidth: 47
        implicitHeight: 40
        Rectangle {
            width: 35
            height: 35
            radius: 17.5
            anchors.centerIn: parent
            color: "white"
            QORVIcon {
                anchors.centerIn: parent
                source: Qt.resolvedUrl("icons/delete.svg")
                color: Theme.appPrimaryColor
                size: 20
            }
        }
        MouseArea {
            objectName: "productDetail_delete_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept(parent))
                    root.controller.deleteProduct()
            }
        }
    }
}
