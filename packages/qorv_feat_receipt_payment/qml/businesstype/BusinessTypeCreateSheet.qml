import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ReceiptPayment

// "Tạo phân loại": the name of a new business type and "Tạo". It opens over the picker, which
// reloads (and chooses the new type) when it closes.
QORVBottomSheet {
    id: root
    objectName: "businessTypeCreateSheet"
    readonly property TypeReceiptPaymentCtrl ctrl: root.controller as TypeReceiptPaymentCtrl

    title: "receiptPayment_createBusinessType"
    isMiniSize: true
    isFitContent: true

    ColumnLayout {
        width: parent.width
        spacing: 12
        visible: root.ctrl !== null

        BusinessTypeNameField {
            objectName: "businessTypeCreate_name"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            hint: "receiptPayment_hintNameType"
            value: root.ctrl?.createName ?? ""
            error: root.ctrl?.createNameError ?? ""
            onValueEdited: (text) => root.ctrl.createName = text
        }
        QORVElevatedButton {
            objectName: "businessTypeCreate_create"
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.preferredHeight: 48
            text: "receiptPayment_create"
            isLoading: root.ctrl?.isSending ?? false
            onPressed: root.ctrl.create()
        }
    }
}
