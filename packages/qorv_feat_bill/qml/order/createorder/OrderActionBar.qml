import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The action bar under the order panel. Without the kitchen: a new sale saves ("Lưu đơn") or pays
// ("Thanh toán"); a saved bill goes back or is updated (only once it changed), with the menu when
// it came from a table. With the kitchen: back and "Thông báo" (the bill goes to the kitchen),
// paying through the menu. The menu of a saved bill from a table cancels or completes it.
QORVMultiButton {
    id: root
    objectName: "createOrder_actionBar"
    required property CreateOrderCtrl controller
    property bool wide: false

    readonly property bool isUpdate: root.controller.isUpdate
    readonly property bool kitchen: root.controller.isKitchen
    readonly property bool fromTable: root.controller.fromTable
    // A saved bill that has not changed: the main button is pale and does nothing.
    readonly property bool idle: root.isUpdate && !root.controller.isChanged
    readonly property bool tableMenu: root.isUpdate && root.fromTable
    // While the bill is being stored every action that stores it again is off.
    readonly property bool saving: root.controller.isSaving

    enabled: !root.saving

    isShowSecond: true
    secondFlex: root.kitchen ? 1 : 2
    secondText: root.kitchen || root.isUpdate ? "order_back" : "order_saveOrder"
    secondIcon: root.kitchen || root.isUpdate ? QORVAssets.icon("arrow_back") : Qt.resolvedUrl("icons/save.svg")
    text: root.kitchen ? "label_notification" : root.isUpdate ? "order_update" : "order_payOrder"
    icon: root.kitchen ? QORVAssets.icon("notifications_none")
        : root.isUpdate ? Qt.resolvedUrl("icons/update.svg") : Qt.resolvedUrl("icons/money.svg")
    mainColor: root.idle ? Theme.borderLightPrimary : Theme.appPrimaryColor
    isShowMore: root.kitchen ? (!root.isUpdate || root.fromTable) : root.tableMenu
    menuItems: root.tableMenu ? [cancelItem, menuDivider, doneItem] : [payItem]

    onSecond: {
        if (root.kitchen || root.isUpdate)
            root.controller.checkBackButton()
        else
            root.controller.save()
    }
    onPressed: {
        if (root.idle)
            return
        if (root.kitchen || root.isUpdate)
            root.controller.save()
        else
            root.controller.pay()
    }

    // The menu's rows; the menu sheet shows them while it is open.
    Item {
        visible: false
        QORVItemBottomSheet {
            id: payItem
            objectName: "createOrder_menuPay"
            enabled: !root.saving
            text: "order_payOrder"
            icon: Qt.resolvedUrl("icons/payment.svg")
            color: Theme.success
            onTap: root.controller.pay()
        }
        QORVItemBottomSheet {
            id: cancelItem
            objectName: "createOrder_menuCancel"
            enabled: !root.saving
            text: "order_cancelOrder"
            icon: QORVAssets.icon("close")
            color: Theme.error
            onTap: root.controller.cancelOrder()
        }
        QORVDivider {
            id: menuDivider
        }
        QORVItemBottomSheet {
            id: doneItem
            objectName: "createOrder_menuDone"
            enabled: !root.saving
            text: "order_doneOrder"
            icon: QORVAssets.icon("check")
            color: Theme.success
            onTap: root.controller.handlingOrder()
        }
    }
}
