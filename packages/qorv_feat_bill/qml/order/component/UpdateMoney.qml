pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The money and percent editor, shown by UpdateMoney::show with its controller: the number field
// with the value/percent switch, the discount-name line, the VAT line, and the keypad whose
// confirm key closes the sheet with the filled model.
QORVBottomSheet {
    id: root
    objectName: "updateMoney"

    readonly property UpdateMoneytCtrl ctrl: root.controller

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 8
            visible: root.ctrl !== null

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 8
                QORVInputNumber {
                    id: input
                    objectName: "updateMoney_input"
                    Layout.fillWidth: true
                    model: QORVInputNumberModel {
                        label: root.ctrl ? root.ctrl.inputTitle : ""
                        notifier: root.ctrl ? root.ctrl.keyboard : null
                        autofocus: true
                        lastDecimal: root.ctrl ? root.ctrl.inputDecimals : 0
                        customMaxValue: root.ctrl ? root.ctrl.inputMaxValue : undefined
                    }
                }
                Repeater {
                    model: root.ctrl && root.ctrl.allowPercent ? root.ctrl.modeLabels : []
                    delegate: QORVButtonBorder {
                        id: modeButton
                        required property string modelData
                        required property int index
                        objectName: "updateMoney_mode_" + modeButton.index
                        Layout.alignment: Qt.AlignBottom
                        Layout.preferredWidth: implicitWidth
                        text: modeButton.modelData
                        readonly property bool current: root.ctrl.mode === modeButton.index
                        color: current ? Theme.appPrimaryColor : "white"
                        textColor: current ? "white" : Theme.appPrimaryColor
                        borderColor: Theme.appPrimaryColor
                        guarded: false
                        onTap: root.ctrl.switchItem(modeButton.index)
                    }
                }
            }

            QORVMultiInforLine {
                objectName: "updateMoney_name"
                visible: root.ctrl !== null && root.ctrl.showNameLine
                Layout.fillWidth: true
                label: "order_discountContent"
                value: root.ctrl ? root.ctrl.name : ""
                isEdit: true
                tappable: true
                padding: 4
                onPressed: root.ctrl.editName()
            }

            QORVMultiInforLine {
                objectName: "updateMoney_vat"
                visible: root.ctrl !== null && root.ctrl.showVatLine
                Layout.fillWidth: true
                label: Tr.t("order_selectVAT") + " "
                labelDetail: root.ctrl ? root.ctrl.vatRateText : ""
                value: root.ctrl ? root.ctrl.vatAmountText : ""
                isEdit: true
                tappable: true
                padding: 4
                onPressed: {
                    Qt.inputMethod.hide()
                    root.ctrl.pickVat()
                }
            }

            NumericKeyboardPanel {
                objectName: "updateMoney_keypad"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                keyboard: root.ctrl.keyboard
            }
        }
    }
}
