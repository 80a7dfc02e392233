import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The bill card at the top of the detail: the status badge, an offline bill's sending error,
// then the tax-authority code, the customer, the buyer, the payment method of a completed bill,
// the number and date, and the table (or a gas store's pump).
Rectangle {
    id: root
    objectName: "orderDetail_billCard"

    required property OrderDetailCtrl ctrl
    readonly property var order: root.ctrl.order
    readonly property bool wide: AppConfig.isTabletDevice
    readonly property bool showsTable: root.order.deliveryType === 1
                                       || (root.ctrl.isGas && root.order.areaUnitId !== null
                                           && root.order.areaUnitId !== undefined)

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: "white"

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: Tr.t("bills_status")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
            StatusBadge {
                objectName: "orderDetail_status"
                status: root.ctrl.status
            }
        }
        Text {
            objectName: "orderDetail_reason"
            Layout.fillWidth: true
            visible: root.ctrl.syncErrorMessage.length > 0
            text: Tr.t("bills_reasonError") + root.ctrl.syncErrorMessage
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        OrderDetailInfoRow {
            objectName: "orderDetail_taxCode"
            Layout.fillWidth: true
            label: Tr.t("bills_previewTaxAuthorityCode")
            value: root.order.taxAuthorityCode
        }
        OrderDetailInfoRow {
            objectName: "orderDetail_customer"
            Layout.fillWidth: true
            label: Tr.t("order_customerOrder")
            value: root.order.customerName
        }
        OrderDetailInfoRow {
            objectName: "orderDetail_buyer"
            Layout.fillWidth: true
            visible: root.order.buyerName ? root.order.buyerName.length > 0 : false
            label: Tr.t("order_buyer")
            value: root.order.buyerName ? root.order.buyerName : ""
        }
        OrderDetailInfoRow {
            objectName: "orderDetail_paymentMethod"
            Layout.fillWidth: true
            visible: root.ctrl.status === 1
            label: Tr.t("label_paymentMethod")
            value: root.order.paymentMethodText
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            QORVIcon {
                source: QORVAssets.url("packages/qorv_assets/icons/icon_svg/solar_bill-bold.svg")
                color: Theme.appPrimaryColor
                size: 18
            }
            Text {
                objectName: "orderDetail_code"
                Layout.fillWidth: !root.wide
                // A bill made offline has no back-end code until it is sent: its own "DH" number.
                text: root.order.code ? root.order.code : (root.order.code2 ? root.order.code2 : "")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            // The flexible gap of the tablet and desktop layouts.
            Item {
                Layout.fillWidth: root.wide
                visible: root.wide
            }
            QORVIcon {
                visible: root.order.billDateText.length > 0
                source: QORVAssets.url("packages/qorv_assets/icon_figma/evaCalendarFill0.svg")
                color: Theme.appPrimaryColor
                size: 18
            }
            Text {
                objectName: "orderDetail_billDate"
                visible: root.order.billDateText.length > 0
                text: root.order.billDateText
                horizontalAlignment: Text.AlignRight
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        RowLayout {
            objectName: "orderDetail_table"
            Layout.fillWidth: true
            visible: root.showsTable
            spacing: 6
            QORVIcon {
                source: root.ctrl.isGas
                        ? QORVAssets.gasCylinder
                        : QORVAssets.url("packages/qorv_assets/icon_figma/material-symbols_table-restaurant.svg")
                color: Theme.appPrimaryColor
                size: 18
            }
            Text {
                objectName: "orderDetail_tableText"
                Layout.fillWidth: true
                text: root.order.tableText
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                elide: Text.ElideRight
            }
        }
    }
}
