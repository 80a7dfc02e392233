import QtQuick
import QtQuick.Layouts
import Qorv.Shared
import Tillora.App

// Create order and electronic invoices side by side; a single one fills the row.
RowLayout {
    id: root
    objectName: "homeHotButtons"
    required property HomeCtrl controller
    spacing: 12
    visible: root.controller.showCreateOrder || root.controller.showInvoice

    HomeHotButton {
        objectName: "homeCreateOrder"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        visible: root.controller.showCreateOrder
        icon: QORVAssets.url("packages/qorv_assets/icons/icon_svg/fluent_cart-16-filled.svg")
        title: root.controller.createOrderLabel
        onTap: root.controller.tapCreateOrder()
    }
    HomeHotButton {
        objectName: "homeInvoice"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        visible: root.controller.showInvoice
        icon: QORVAssets.url("packages/qorv_assets/icons/icon_svg/solar_bill-bold.svg")
        title: root.controller.invoiceLabel
        onTap: root.controller.tapInvoice()
    }
}
