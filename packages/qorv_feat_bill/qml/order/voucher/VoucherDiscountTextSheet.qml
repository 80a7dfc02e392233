import QtQuick
import Qorv.Core
import Qorv.Shared

// The discount text of the voucher page in a small sheet: one labelled field over the page's own
// text field (what is typed is the page's discount text) and "Xác nhận", which closes the sheet.
QORVBottomSheet {
    id: root
    objectName: "voucherDiscountTextSheet"
    required property QORVInputTextModel textModel

    title: "order_discountContent"
    isSecondDisplay: true
    isMiniSize: true
    miniSizeHeight: 220

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 16
        QORVInputWithLabel {
            objectName: "voucherDiscountTextSheet_field"
            width: parent.width
            labelModel: QORVInputLabelModel { label: "order_discountContent" }
            textModel: root.textModel
        }
        QORVElevatedButton {
            objectName: "voucherDiscountTextSheet_confirm"
            width: parent.width
            text: "order_confirmOrder"
            color: Theme.appPrimaryColor
            onPressed: root.close(root.textModel.text)
        }
    }
}
