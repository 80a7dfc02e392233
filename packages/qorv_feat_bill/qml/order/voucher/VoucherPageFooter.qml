import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The foot of the voucher page: the discount text and, in per-line VAT mode, the VAT rate of the
// voucher discount (while a money promotion is ticked), then the applied promotions and the apply
// button with the discount total. It shows the controller's values and forwards the taps; the
// controller may go before the sheet's last frame, so each value has its empty form.
ColumnLayout {
    id: root
    objectName: "voucherPage_footer"
    property VoucherCtrl ctrl: null
    signal editDiscountText()

    // The VAT of the voucher discount follows the total as well as the rate.
    readonly property real vatAmount: {
        root.ctrl?.discountTotal
        return root.ctrl?.vatAmountVoucher ?? 0
    }

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: details.implicitHeight
        visible: root.ctrl?.isShowFooter ?? false
        color: "white"
        radius: 8
        Column {
            id: details
            width: parent.width
            QORVMultiInforLine {
                objectName: "voucherPage_discountText"
                width: parent.width
                label: "order_discountContent"
                value: root.ctrl?.discountController.text ?? ""
                isBlue: true
                isEdit: true
                tappable: true
                onPressed: root.editDiscountText()
            }
            QORVMultiInforLine {
                objectName: "voucherPage_vat"
                visible: root.ctrl?.isShowVat ?? false
                width: parent.width
                label: "order_selectVAT"
                labelDetail: root.ctrl?.vatRateCaption(root.ctrl.vatRateVoucher) ?? ""
                value: root.vatAmount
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
        visible: (root.ctrl?.listVoucher.count ?? 0) > 0
        spacing: 6
        Text {
            objectName: "voucherPage_applied"
            Layout.fillWidth: true
            visible: (root.ctrl?.discountTotal ?? 0) !== 0
            text: Tr.t("order_applyVoucher") + " " + (root.ctrl?.selectedNames ?? "")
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
            text: Tr.t("bills_applyText") + (root.ctrl?.isType200 ?? true ? ""
                  : Tr.t("voucher_appliedDiscount") + OrderComponent.money(root.ctrl.discountTotal))
            onPressed: root.ctrl.confirm()
        }
    }
}
