import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The payment sheet, opened by its address with "argument" (PaymentSheet::properties): the total,
// the member card, the amount paid, the debt switch, the debt or change left, the means of
// payment, and "Đồng ý", which closes the sheet with the payment. Its controller is made for the
// argument when the sheet is built.
QORVBottomSheet {
    id: root
    objectName: "payBottomSheet"

    property var argument: ({})
    readonly property PaymentController ctrl: holder.controller

    isMiniSize: true
    // As high as its content (the room of the window caps it, and the column then scrolls).
    miniSizeHeight: content.item ? content.item.implicitHeight : 0

    PaymentHolder {
        id: holder
        sheetId: root.sheetId
        onCloseRequested: (result) => root.close(result)
        argument: root.argument
    }


    Loader {
        id: content
        objectName: "pay_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: Item {
            implicitHeight: column.implicitHeight + 16 + confirm.height + 8

            Flickable {
                id: scroll
                objectName: "pay_scroll"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: confirm.top
                anchors.bottomMargin: 8
                contentHeight: column.implicitHeight + 8
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: column
                    width: scroll.width
                    y: 8
                    spacing: 8

                    Text {
                        objectName: "pay_total"
                        Layout.fillWidth: true
                        text: root.ctrl ? root.ctrl.totalText : ""
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 28
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }

                    QORVItemSwitch {
                        objectName: "pay_card"
                        visible: root.ctrl !== null && root.ctrl.haveCard
                        Layout.fillWidth: true
                        title: "order_paymentByCard"
                        value: root.ctrl !== null && root.ctrl.isPayByCard
                        onToggled: (on) => root.ctrl.switchPaymentByCart(on)
                    }
                    Loader {
                        objectName: "pay_cardAmountSlot"
                        active: root.ctrl !== null && root.ctrl.haveCard && root.ctrl.isPayByCard
                        visible: active
                        Layout.fillWidth: true
                        sourceComponent: QORVInputNumber {
                            objectName: "pay_cardAmount"
                            model: QORVInputNumberModel {
                                label: "order_moneyPaymentByCard"
                                notifier: root.ctrl.cardAmountField
                                lastDecimal: -1
                            }
                            onEdited: (text) => root.ctrl.setPaymentByCard(text)
                        }
                    }

                    QORVInputNumber {
                        objectName: "pay_amount"
                        Layout.fillWidth: true
                        model: QORVInputNumberModel {
                            label: root.ctrl ? root.ctrl.amountLabel : ""
                            notifier: root.ctrl ? root.ctrl.amountField : null
                            lastDecimal: 0
                            textModel: QORVInputTextModel {
                                readOnly: root.ctrl !== null && root.ctrl.isRefund
                                textColor: Theme.textPrimary
                                fillColor: root.ctrl !== null && root.ctrl.isRefund ? Theme.divider : "transparent"
                            }
                        }
                        onEdited: (text) => root.ctrl.setDebit(text)
                    }

                    QORVItemSwitch {
                        objectName: "pay_debt"
                        visible: root.ctrl !== null && root.ctrl.showDebtSwitch
                        Layout.fillWidth: true
                        title: "bills_debt"
                        value: root.ctrl !== null && root.ctrl.isDebt
                        onToggled: (on) => root.ctrl.switchDebit(on)
                    }

                    Text {
                        objectName: "pay_balance"
                        visible: text !== ""
                        Layout.fillWidth: true
                        leftPadding: 8
                        rightPadding: 8
                        text: root.ctrl ? root.ctrl.balanceText : ""
                        color: root.ctrl && root.ctrl.debtAmount > 0 ? Theme.errorSoft : Theme.appPrimaryColor
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                        wrapMode: Text.Wrap
                    }

                    QORVDivider {
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: "pay_funds"
                        Layout.fillWidth: true
                        leftPadding: 8
                        text: Tr.t("order_funs")
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                    }
                    Flow {
                        objectName: "pay_methods"
                        Layout.fillWidth: true
                        spacing: 0
                        Repeater {
                            model: root.ctrl ? root.ctrl.methodLabels : []
                            delegate: QORVRadioButton {
                                id: method
                                required property string modelData
                                required property int index
                                objectName: "pay_method_" + method.index
                                // Named by the opening: the tap guard keeps each sheet's radios apart.
                                actionKey: "pay/" + root.sheetId + "/method/" + method.index
                                label: method.modelData
                                selected: root.ctrl.methodIndex === method.index
                                onTap: root.ctrl.chooseMethod(method.index)
                            }
                        }
                    }
                    Loader {
                        objectName: "pay_otherSlot"
                        active: root.ctrl !== null && root.ctrl.methodIndex === 2
                        visible: active
                        Layout.fillWidth: true
                        sourceComponent: QORVInputText {
                            objectName: "pay_otherMethod"
                            model: root.ctrl.otherMethodField
                        }
                    }
                }
            }

            QORVElevatedButton {
                id: confirm
                objectName: "pay_confirm"
                actionKey: "pay/" + root.sheetId + "/confirm"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                height: 44
                text: "order_acceptOrder"
                color: Theme.appPrimaryColor
                onPressed: root.ctrl.resultData()
            }
        }
    }
}

