pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// "Xác nhận thanh toán": the amount to pay, "Nguồn tiền" with cash, transfer and another method
// (typed in a free field), and "Đồng ý", which saves the document.
QORVBottomSheet {
    id: root
    objectName: "paymentSheet"

    readonly property CreateImportWarehouseCtrl ctrl: root.controller as CreateImportWarehouseCtrl

    isMiniSize: true
    miniSizeHeight: 340

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Text {
            objectName: "payment_finalPrice"
            Layout.alignment: Qt.AlignHCenter
            text: root.ctrl ? Currency.foreign(root.ctrl.finalPrice) + " " + Tr.t("bills_vnd") : ""
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.textPrimary
        }
        Text {
            text: Tr.t("rsInoutward_funs")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textSecondary
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: ["bills_money", "bills_banking", "bills_other"]
                delegate: Rectangle {
                    id: choice
                    required property string modelData
                    required property int index
                    objectName: "payment_choice_" + index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    radius: 8
                    readonly property bool chosen: root.ctrl !== null && root.ctrl.selectedPayment === index
                    color: "white"
                    border.width: 1
                    border.color: chosen ? Theme.appPrimaryColor : Theme.border
                    Text {
                        anchors.centerIn: parent
                        text: Tr.t(choice.modelData)
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: choice.chosen ? Theme.appPrimaryColor : Theme.textSecondary
                    }
                    MouseArea {
                        objectName: "payment_choice_" + choice.index + "_tap"
                        anchors.fill: parent
                        onClicked: root.ctrl.choosePayment(choice.index)
                    }
                }
            }
        }
        QQC2.TextArea {
            objectName: "payment_other"
            visible: root.ctrl !== null && root.ctrl.selectedPayment === 2
            Layout.fillWidth: true
            Layout.preferredHeight: 100
            text: root.ctrl ? root.ctrl.otherPayment : ""
            font.family: Theme.fontFamily
            onTextChanged: if (root.ctrl && root.ctrl.otherPayment !== text) root.ctrl.otherPayment = text
        }
        Item {
            Layout.fillHeight: true
        }
        QORVElevatedButton {
            objectName: "payment_accept"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            text: "label_accept"
            onPressed: root.ctrl.confirmPayment(root.sheetId)
        }
    }
}
