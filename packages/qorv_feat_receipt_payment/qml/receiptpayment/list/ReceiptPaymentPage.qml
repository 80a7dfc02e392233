import QtQuick
import Qorv.Core
import Qorv.ReceiptPayment

// "/receipt_payment": the cash book as a page of its own on a phone, or on a tablet or desktop the
// list beside the form of the tapped entry; both bound to the one list controller.
AdaptivePage {
    id: root
    objectName: "receiptPaymentPage"
    required property ReceiptPaymentCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        ReceiptPaymentPageM {
            controller: root.controller
        }
    }
    wide: Component {
        ReceiptPaymentWindowsPage {
            controller: root.controller
        }
    }
}
