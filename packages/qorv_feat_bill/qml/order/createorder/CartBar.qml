import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Bill

// The phone's cart bar: the cart with the number of picked products ("99+" from 100), their
// money, and "Tiếp tục", which puts them into the cart and shows the order panel.
Item {
    id: root
    objectName: "createOrder_cartBar"
    required property CreateOrderCtrl controller

    visible: root.controller.cartCount !== 0
    implicitWidth: parent ? parent.width : 360
    implicitHeight: root.visible ? 45 + 16 : 0

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: 8
        color: Theme.appPrimaryColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12
            Item {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 32
                QORVIcon {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    source: Qt.resolvedUrl("icons/cart.svg")
                    color: "white"
                    size: 26
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: -6
                    anchors.rightMargin: -6
                    width: 24
                    height: 24
                    radius: 12
                    color: Theme.error
                    Text {
                        objectName: "createOrder_cartBar_count"
                        anchors.centerIn: parent
                        text: root.controller.cartCountText
                        font.family: Theme.fontFamily
                        font.pixelSize: root.controller.cartCount >= 100 ? 9 : 11
                        font.weight: Font.Bold
                        color: "white"
                    }
                }
            }
            Text {
                objectName: "createOrder_cartBar_money"
                Layout.fillWidth: true
                text: Currency.foreign(root.controller.cartMoney) + Tr.t("order_vnd")
                font.family: Theme.fontFamily
                font.pixelSize: 15
                color: "white"
                elide: Text.ElideRight
            }
            Text {
                text: Tr.t("order_configContinue")
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                color: "white"
            }
        }
        MouseArea {
            objectName: "createOrder_cartBar_tap"
            anchors.fill: parent
            onClicked: root.controller.getProductToCreateOrder()
        }
    }
}
