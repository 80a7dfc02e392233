pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The fuel payment of a gas store, in place of the payment sheet: cash or transfer, and the debt
// switch. It shows the bill's payment and hands the choices to the fuel selling.
Column {
    id: root
    objectName: "gasPayment"
    required property CreateOrderCtrl controller
    readonly property SellGasController gas: root.controller.gas

    width: parent ? parent.width : 360
    spacing: 8
    topPadding: 8
    bottomPadding: 8

    Text {
        x: 8
        text: Tr.t("label_paymentMethod")
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.textPrimary
    }
    Row {
        id: methods
        x: 8
        width: parent.width - 16
        spacing: 8
        Repeater {
            model: ["bills_money", "bills_banking"]
            delegate: QORVButtonBorder {
                id: method
                required property string modelData
                required property int index
                readonly property bool chosen: root.gas !== null && root.gas.paymentMethodIndex === method.index
                objectName: "gasPayment_method_" + method.index
                width: (methods.width - methods.spacing) / 2
                text: method.modelData
                textColor: method.chosen ? Theme.appPrimaryColor : Theme.textPrimary
                borderColor: method.chosen ? Theme.appPrimaryColor : Theme.divider
                onTap: root.gas.selectPaymentMethod(method.index)
            }
        }
    }
    QORVItemSwitch {
        objectName: "gasPayment_debt"
        x: 8
        width: parent.width - 16
        title: "bills_debt"
        value: root.gas !== null && root.gas.isDebt
        onToggled: on => root.gas.setDebt(on)
    }
}
