import QtQuick
import Qorv.ReceiptPayment

// The phone's "/create_receipt_payment": the receipt-and-payment form on a page of its own,
// which closes after a successful save or delete.
ReceiptPaymentForm {
    id: root
    objectName: "createReceiptPaymentPage"
    required property CreateReceiptPaymentCtrl controller
    property var routeEntry: null

    ctrl: root.controller
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
}
