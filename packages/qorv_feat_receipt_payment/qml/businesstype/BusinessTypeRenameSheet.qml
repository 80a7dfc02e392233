import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ReceiptPayment

// "Chỉnh sửa phân loại" of one type: its name, prefilled, and "Xác nhận" (a second tap within
// two seconds is ignored). The picker's list reloads when it closes.
QORVBottomSheet {
    id: root
    objectName: "businessTypeRenameSheet"
    readonly property TypeReceiptPaymentCtrl ctrl: root.controller as TypeReceiptPaymentCtrl

    title: "receiptPayment_editBusinessType"
    isMiniSize: true
    isFitContent: true

    ColumnLayout {
        width: parent.width
        spacing: 12
        visible: root.ctrl !== null

        BusinessTypeNameField {
            objectName: "businessTypeRename_name"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            value: root.ctrl?.editName ?? ""
            error: root.ctrl?.editNameError ?? ""
            onValueEdited: (text) => root.ctrl.editName = text
        }
        QORVElevatedButton {
            objectName: "businessTypeRename_confirm"
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.preferredHeight: 48
            text: "receiptPayment_confirm"
            isLoading: root.ctrl?.isSending ?? false
            onPressed: root.ctrl.rename()
        }
    }
}
