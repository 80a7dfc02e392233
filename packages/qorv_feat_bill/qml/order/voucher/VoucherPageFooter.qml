import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The foot of the voucher page: the discount text and, in per-line VAT mode, the VAT rate of the
// voucher discount (while a money promotion is ticked), then the applied promotions and the apply
// button with the discount total. It shows the controller's values and forwards the taps.
ColumnLayout {
    id: root
    objectName: "voucherPage_footer"
    property var ctrl: null
    signal editDiscountText()

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: details.implicitHeight
        visible: root.ctrl.isShowFooter
        color: "white"
        radius: 8
        Column {
            id: details
            width: parent.width
            QORVMultiInforLine {
                objectName: "voucherPage_discountText"
                width: parent.width
                label: "order_discountContent"
                value: root.ctrl.discountController.text
                isBlue: true
                isEdit: true
                tappable: true
                onPressed: root.editDiscountText()
            }
            QORVMultiInforLine {
                objectName: "voucherPage_vat"
                visible: root.ctrl.isShowVat
                width: parent.width
                label: "order_selectVAT"
                labelDetail: root.ctrl.vatRateCaption(root.ctrl.vatRateVoucher)
                value: root.ctrl.vatAmountVoucher
                isMoney: true
                isBlue: true
                isEdit: true
                tappable: true
                onPressed: {
                    Qt.inputMethod.hide()
                    root.ctrl.tapVatRate()
                }
            }
        }
    }
    ColumnLayout {
        objectName: "voucherPage_applyArea"
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: root.ctrl.listVoucher.count > 0
        spacing: 6
        Text {
            objectName: "voucherPage_applied"
            Layout.fillWidth: true
            visible: root.ctrl.discountTotal !== 0
            text: Tr.t("order_applyVoucher") + " " + root.ctrl.selectedNames
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.error
        }
        QORVElevatedButton {
            objectName: "voucherPage_apply"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            color: Theme.appPrimaryColor
            text: Tr.t("bills_applyText") + (root.ctrl.isType200 ? ""
                  : Tr.t("voucher_appliedDiscount") + OrderComponent.money(root.ctrl.discountTotal))
            onPressed: root.ctrl.confirm()
        }
    }
}
