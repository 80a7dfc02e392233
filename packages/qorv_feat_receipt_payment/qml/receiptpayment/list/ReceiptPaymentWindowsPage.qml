import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ReceiptPayment

// The cash book on a tablet or desktop: the list (3 parts of the width), a divider and the form of
// the entry the list hands over (2 parts), each with its own bar.
Rectangle {
    id: root
    objectName: "receiptPaymentWindowsPage"
    required property ReceiptPaymentCtrl controller
    color: Theme.scaffoldBackgroundColor

    RowLayout {
        anchors.fill: parent
        spacing: 0
        ReceiptPaymentPageM {
            Layout.preferredWidth: (root.width - 1) * 3 / 5
            Layout.fillHeight: true
            controller: root.controller
        }
        QORVVerticalDivider {
            Layout.fillHeight: true
        }
        // The form of the entry the list hands over; its own hint until then.
        Item {
            objectName: "receiptPaymentWindowsPage_form"
            Layout.preferredWidth: (root.width - 1) * 2 / 5
            Layout.fillHeight: true
            ReceiptPaymentForm {
                anchors.fill: parent
                visible: root.controller.formController !== null
                ctrl: root.controller.formController as CreateReceiptPaymentCtrl
            }
            // Without a form controller (none was registered): the hint alone.
            Text {
                objectName: "receiptPaymentWindowsPage_hint"
                visible: root.controller.formController === null
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Tr.t("receiptPayment_emptyText")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
            }
        }
    }
}
