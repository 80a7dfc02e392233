import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The product-picking view: the phone's search field and group strip, the product grid and, on
// the phone, the cart bar.
Item {
    id: root
    objectName: "createOrder_picking"
    required property CreateOrderCtrl controller
    // Display-configuration regions: code -> {active, displayName}.
    property var regions: ({})
    property bool phone: true
    readonly property alias grid: grid

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        CreateOrderSearch {
            objectName: "createOrder_search"
            visible: root.phone && root.controller.isShowSearch
            Layout.fillWidth: true
            Layout.topMargin: 8
            onSearched: (text) => root.controller.functionSearch(text)
            // Hiding the field drops its search (the controller reloads without it).
            onVisibleChanged: if (!visible) text = ""
        }
        GroupStrip {
            visible: root.phone && root.regions["DM/BH"] !== undefined && root.regions["DM/BH"].active === true
                     && root.controller.listCategory.count > 0
            Layout.fillWidth: true
            controller: root.controller
        }
        ProductGrid {
            id: grid
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            phone: root.phone
        }
        CartBar {
            visible: root.phone && root.controller.cartCount !== 0
            Layout.fillWidth: true
            controller: root.controller
        }
    }
}
