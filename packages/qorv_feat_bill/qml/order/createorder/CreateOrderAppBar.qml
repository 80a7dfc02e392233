import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The phone's app bar of the create-order screen: the title by the screen's mode, the back arrow
// (not while a saved bill is edited on the order panel) and, on the picking view, the search
// toggle and the barcode button (not for gas businesses).
QORVBackgroundAppBar {
    id: root
    objectName: "createOrderAppBar"
    required property CreateOrderCtrl controller
    property var regions: ({})

    readonly property string pickingTitle: root.regions["BILL_ORDER"] !== undefined
                                           && root.regions["BILL_ORDER"].displayName.length > 0
                                           ? root.regions["BILL_ORDER"].displayName : "order_sell"
    title: root.controller.isGas ? "order_sell"
         : root.controller.isSelectProduct ? root.pickingTitle
         : root.controller.isUpdate ? "order_updateOrderSell" : "order_createOrderSell"
    backButton: !(root.controller.isUpdate && !root.controller.isSelectProduct)
    customBack: true
    onBack: root.controller.checkBackButton()

    CreateOrderIconButton {
        objectName: "createOrder_searchToggle"
        visible: root.controller.isSelectProduct
        source: root.controller.isShowSearch ? QORVAssets.icon("close") : QORVAssets.icon("search")
        onTap: root.controller.visibleSearch()
    }
    CreateOrderBarcodeButton {
        visible: root.controller.isSelectProduct && !root.controller.isGas
        onTap: root.controller.createOrderWithBarcode()
    }
}
