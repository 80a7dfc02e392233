import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// "Chi phí phát sinh": the other costs typed in one number field; confirming applies them to the
// totals and closes the sheet.
QORVBottomSheet {
    id: root
    objectName: "otherPriceSheet"

    readonly property CreateImportWarehouseCtrl ctrl: root.controller as CreateImportWarehouseCtrl

    isMiniSize: true
    miniSizeHeight: 220

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        WarehouseNumberField {
            objectName: "otherPrice_input"
            Layout.fillWidth: true
            label: "rsInoutward_fillOtherPrice"
            text: root.ctrl ? root.ctrl.otherPriceText : ""
            onEdited: (value) => root.ctrl.otherPriceText = value
        }
        Item {
            Layout.fillHeight: true
        }
        QORVElevatedButton {
            objectName: "otherPrice_confirm"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            text: "label_accept"
            onPressed: root.ctrl.confirmOtherPrice(root.sheetId)
        }
    }
}
