pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The head of the order panel: the customer (with the member card), the buyer, then the delivery
// type with the table (shops and restaurants) or the pump (gas businesses), then the heading of
// the line list or, with an empty cart, the placeholder that goes back to the picker.
Column {
    id: root
    objectName: "createOrder_header"
    required property CreateOrderCtrl controller
    property var regions: ({})
    property bool phone: true
    readonly property var customer: root.controller.customer
    readonly property bool emptyCart: root.controller.listProductOrder.count === 0
    readonly property bool deliveryShown: root.regions["KG/BH"] !== undefined && root.regions["KG/BH"].active === true
    signal editBuyer()
    signal showCustomerInfo()

    width: parent ? parent.width : 360

    // ---- customer ----
    Item {
        width: parent.width
        height: 40
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("order_customerOrder")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.textPrimary
        }
        QORVIconButton {
            objectName: "createOrder_clearCustomer"
            visible: root.controller.isChosenCustomer
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            glyph: "close"
            color: Theme.appPrimaryColor
            onTap: root.controller.getCustomerDefault()
        }
        Text {
            objectName: "createOrder_selectCustomer"
            visible: !root.controller.isChosenCustomer
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("order_selectCustommer")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.appPrimaryColor
            MouseArea {
                objectName: "createOrder_selectCustomer_tap"
                anchors.fill: parent
                anchors.margins: -8
                onClicked: {
                    if (TapGuard.accept(parent))
                        root.controller.getCustomerItem()
                }
            }
        }
    }
    RowLayout {
        x: 12
        width: parent.width - 24
        spacing: 10
        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Theme.surfacePressed
            QORVIcon {
                anchors.centerIn: parent
                glyph: "person"
                color: Theme.textHint
                size: 22
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    objectName: "createOrder_customerName"
                    Layout.maximumWidth: root.width * 0.5
                    text: root.controller.customerShownName
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                Rectangle {
                    visible: phoneText.visible
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 14
                    color: Theme.divider
                }
                Text {
                    id: phoneText
                    objectName: "createOrder_customerPhone"
                    visible: (root.customer.phoneNumber || "").length > 0
                    Layout.fillWidth: true
                    text: root.customer.phoneNumber || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
                Item {
                    visible: !phoneText.visible
                    Layout.fillWidth: true
                }
            }
            // The member card.
            RowLayout {
                objectName: "createOrder_card"
                visible: root.controller.hasCard
                Layout.fillWidth: true
                spacing: 4
                Text {
                    text: Tr.t("order_rankCard") + ": "
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.textHint
                }
                Text {
                    text: root.customer.cardInformation ? root.customer.cardInformation.cardName : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }
                QORVIconButton {
                    objectName: "createOrder_cardInfo"
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    source: Qt.resolvedUrl("icons/info.svg")
                    color: Theme.appPrimaryColor
                    size: 16
                    onTap: root.showCustomerInfo()
                }
                Item {
                    Layout.fillWidth: true
                }
                Row {
                    objectName: "createOrder_points"
                    visible: (root.customer.pointBalance || 0) !== 0
                    spacing: 3
                    QORVIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("icons/wallet.svg")
                        color: Theme.appPrimaryColor
                        size: 12
                    }
                    Text {
                        objectName: "createOrder_pointsText"
                        text: Currency.foreign(root.customer.pointBalance || 0) + " " + Tr.t("order_point").toLowerCase()
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.underline: true
                        color: Theme.appPrimaryColor
                        // The points turn into card money on the exchange sheet.
                        MouseArea {
                            objectName: "createOrder_exchangePoint_tap"
                            anchors.fill: parent
                            anchors.margins: -6
                            onClicked: {
                                if (TapGuard.accept(parent))
                                    root.controller.exchangePoint()
                            }
                        }
                    }
                }
            }
            RowLayout {
                visible: root.controller.hasCard
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: Tr.t("order_cardMoney")
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.textHint
                }
                Text {
                    objectName: "createOrder_cardMoney"
                    text: Currency.foreign(root.customer.moneyBalance || 0) + Tr.t("order_vnd")
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }
            }
        }
    }
    Item {
        width: parent.width
        height: 8
    }

    // ---- buyer ----
    QORVDivider {
        visible: root.controller.isBuyer
        width: parent.width
    }
    Item {
        objectName: "createOrder_buyer"
        visible: root.controller.isBuyer
        width: parent.width
        height: 52
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10
            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 18
                color: Theme.surfacePressed
                QORVIcon {
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("icons/face.svg")
                    color: Theme.textHint
                    size: 20
                }
            }
            Text {
                text: Tr.t("order_buyer")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.textPrimary
            }
            Text {
                objectName: "createOrder_buyer_value"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: root.controller.buyerName.length > 0 ? root.controller.buyerName : Tr.t("bills_textDivider")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.appPrimaryColor
                elide: Text.ElideLeft
            }
        }
        MouseArea {
            objectName: "createOrder_buyer_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept(parent))
                    root.editBuyer()
            }
        }
    }
    QORVDivider {
        width: parent.width
    }

    // ---- gas: the pump ----
    Item {
        visible: root.controller.isGas
        width: parent.width
        height: 56
        Rectangle {
            objectName: "createOrder_pump"
            anchors.fill: parent
            anchors.margins: 8
            radius: 4
            color: Theme.appPrimaryColor
            Row {
                anchors.centerIn: parent
                spacing: 6
                Text {
                    objectName: "createOrder_pump_text"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.width - 60)
                    elide: Text.ElideRight
                    // The fuel selling's caption (pump, hose, fuel) once a fuel is sold.
                    text: root.controller.gas && root.controller.gas.nameArea.length > 0
                          ? root.controller.gas.nameArea : root.controller.tableText
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: "white"
                }
                QORVIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.controller.listFaucet.count > 0 || root.controller.isFreeFaucet
                             || root.controller.isUpdate
                    source: QORVAssets.pen
                    color: "white"
                    size: 16
                }
            }
            MouseArea {
                objectName: "createOrder_pump_tap"
                anchors.fill: parent
                enabled: root.controller.listFaucet.count > 0
                onClicked: {
                    if (TapGuard.accept(parent))
                        root.controller.gas.openFaucetPicker()
                }
            }
        }
    }
    // ---- gas: the fuel panel and its payment ----
    Column {
        visible: root.controller.isGas
        width: parent.width
        SellTypeGas {
            controller: root.controller
            wide: !root.phone
        }
        QORVDivider {
            width: parent.width
        }
        GasPaymentPanel {
            controller: root.controller
        }
    }

    // ---- shops and restaurants: delivery type and table ----
    Column {
        visible: !root.controller.isGas && root.deliveryShown
        width: parent.width
        CreateOrderHeaderList {
            icon: Qt.resolvedUrl("icons/truck.svg")
            text: root.deliveryShown ? root.regions["KG/BH"].displayName : ""
        }
        Row {
            x: 4
            spacing: 0
            Repeater {
                model: [{ key: 1, label: "Ăn tại bàn" }, { key: 2, label: "Mang về" }, { key: 3, label: "Giao hàng" }]
                delegate: QORVRadioButton {
                    required property var modelData
                    objectName: "createOrder_delivery_" + modelData.key
                    label: modelData.label
                    selected: root.controller.deliveryType === modelData.key
                    onTap: root.controller.setDeliveryType(modelData.key)
                }
            }
        }
        Column {
            visible: root.controller.deliveryType === 1
            width: parent.width
            QORVDivider {
                x: 16
                width: parent.width - 16
            }
            QORVMultiInforLine {
                objectName: "createOrder_tableLine"
                width: parent.width
                padding: 12
                label: root.controller.hasTable ? root.controller.tableText : "order_noTableSelected"
                labelColor: Theme.textPrimary
                value: Tr.t("order_selectTable")
                textMoneyColor: Theme.appPrimaryColor
                valueFontWeight: Font.Normal
                tappable: true
                onPressed: root.controller.gotoTablePage()
            }
        }
        QORVDivider {
            width: parent.width
        }
    }

    // ---- the line list's heading, or the empty cart ----
    Rectangle {
        objectName: "createOrder_listHeading"
        visible: !root.emptyCart && !root.controller.isGas
        width: parent.width
        height: 44
        color: "white"
        CreateOrderHeaderList {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            icon: Qt.resolvedUrl("icons/list.svg")
            text: "order_listProd"
        }
        Text {
            objectName: "createOrder_addProd"
            visible: root.phone
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "+ " + Tr.t("order_addProd")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.appPrimaryColor
            MouseArea {
                objectName: "createOrder_addProd_tap"
                anchors.fill: parent
                anchors.margins: -8
                onClicked: {
                    if (TapGuard.accept(parent))
                        root.controller.setIsSelectProduct(true)
                }
            }
        }
    }
    Item {
        objectName: "createOrder_emptyCart"
        visible: root.emptyCart && !root.controller.isGas
        width: parent.width
        height: emptyColumn.implicitHeight + 32
        Column {
            id: emptyColumn
            anchors.centerIn: parent
            spacing: 6
            QORVIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Qt.resolvedUrl("icons/bag.svg")
                color: Theme.textHint
                size: 40
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Tr.t("order_listOrderEmpty")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.textHint
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.phone
                text: Tr.t("order_selectProd")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.appPrimaryColor
            }
        }
        MouseArea {
            objectName: "createOrder_emptyCart_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept(parent))
                    root.controller.setIsSelectProduct(true)
            }
        }
        QORVDivider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
}
