import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The wide layout's product heading: "BÁN HÀNG", the search field (twice the heading's width) and
// the barcode button, in a rounded box.
Rectangle {
    id: root
    objectName: "createOrder_heading"
    required property CreateOrderCtrl controller

    // The search field takes twice the heading's width; the barcode button the rest.
    readonly property real headingWidth: Math.max(0, (width - 4 - 48) / 3)

    implicitHeight: 56
    radius: 8
    color: "white"

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 4
        spacing: 0
        CreateOrderHeaderList {
            Layout.preferredWidth: root.headingWidth
            icon: Qt.resolvedUrl("icons/chart.svg")
            text: "order_sell"
            capitals: true
        }
        CreateOrderSearch {
            objectName: "createOrder_searchWide"
            Layout.preferredWidth: 2 * root.headingWidth
            onSearched: (text) => root.controller.functionSearch(text)
        }
        CreateOrderBarcodeButton {
            objectName: "createOrder_barcodeWide"
            Layout.alignment: Qt.AlignVCenter
            outlined: true
            onTap: root.controller.createOrderWithBarcode()
        }
    }
}
