pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// One warehouse document ("/warehouse_detail" on a phone, the right pane on a tablet or desktop):
// the blue bar with the edit and delete buttons where the document's kind allows them, then its
// information, products and payment cards; "Nhấn vào đơn hàng để xem chi tiết" before any.
Rectangle {
    id: root
    objectName: "warehouseDetailPage"
    required property WarehouseDetailCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "warehouseDetail_appBar"
            Layout.fillWidth: true
            title: root.controller.title
            backButton: !root.controller.isTabletLayout
            customBack: true
            onBack: root.controller.goBack()

            Repeater {
                model: root.controller.hasDocument && root.controller.canEditDelete ? ["edit", "delete"] : []
                delegate: Item {
                    id: action
                    required property string modelData
                    objectName: "warehouseDetail_" + action.modelData
                    implicitWidth: 48
                    implicitHeight: 40
                    Rectangle {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        radius: 20
                        color: "white"
                        QORVIcon {
                            anchors.centerIn: parent
                            source: Qt.resolvedUrl("icons/" + action.modelData + ".svg")
                            color: action.modelData === "delete" ? Theme.error : Theme.appPrimaryColor
                            size: 20
                        }
                    }
                    MouseArea {
                        objectName: action.objectName + "_tap"
                        anchors.fill: parent
                        onClicked: {
                            if (!TapGuard.accept("warehouseDetail/" + action.modelData))
                                return
                            if (action.modelData === "delete")
                                root.controller.deleteInOutWard()
                            else
                                root.controller.goToCreateWarehouse()
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "warehouseDetail_empty"
                visible: !root.controller.hasDocument
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Tr.t("wareHouse_emptyDetail")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }

            Flickable {
                objectName: "warehouseDetail_body"
                visible: root.controller.hasDocument
                anchors.fill: parent
                contentHeight: cards.implicitHeight + 20
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: cards
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 10

                    WarehouseDetailCard {
                        objectName: "warehouseDetail_info"
                        Layout.fillWidth: true
                        icon: Qt.resolvedUrl("icons/info.svg")
                        title: "wareHouse_orderInfo"

                        Item {
                            Layout.fillWidth: true
                            implicitHeight: Math.max(shipmentLabel.implicitHeight, numberRow.implicitHeight)
                            Text {
                                id: shipmentLabel
                                text: Tr.t("wareHouse_shipment")
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: root.controller.isTabletLayout ? 16 : 14
                                font.weight: Font.Medium
                            }
                            Row {
                                id: numberRow
                                anchors.right: parent.right
                                spacing: 6
                                Text {
                                    objectName: "warehouseDetail_number"
                                    text: root.controller.number
                                    color: Theme.textPrimary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: root.controller.isTabletLayout ? 16 : 14
                                    font.weight: Font.Bold
                                }
                                QORVIcon {
                                    source: Qt.resolvedUrl("icons/copy.svg")
                                    color: Theme.appPrimaryColor
                                    size: 18
                                }
                            }
                            MouseArea {
                                objectName: "warehouseDetail_copy"
                                anchors.fill: numberRow
                                onClicked: root.controller.copyNumber()
                            }
                        }
                        WarehouseInfoRow {
                            objectName: "warehouseDetail_time"
                            Layout.fillWidth: true
                            tabletLayout: root.controller.isTabletLayout
                            label: "wareHouse_time"
                            value: root.controller.timeText
                        }
                        WarehouseInfoRow {
                            objectName: "warehouseDetail_party"
                            Layout.fillWidth: true
                            tabletLayout: root.controller.isTabletLayout
                            label: root.controller.partyLabel
                            value: root.controller.partyName
                        }
                        QORVDivider {
                            Layout.fillWidth: true
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Text {
                                Layout.fillWidth: true
                                text: Tr.t("wareHouse_classify")
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: root.controller.isTabletLayout ? 16 : 14
                                font.weight: Font.Medium
                            }
                            Rectangle {
                                objectName: "warehouseDetail_classify"
                                implicitHeight: 32
                                implicitWidth: Math.max(classify.implicitWidth + 24,
                                    root.width / (root.controller.isTabletLayout ? 8 : 4))
                                radius: 20
                                color: root.controller.isReceipt ? Theme.success : Theme.danger
                                Text {
                                    id: classify
                                    objectName: "warehouseDetail_classify_text"
                                    anchors.centerIn: parent
                                    text: root.controller.classifyText
                                    color: "white"
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                }
                            }
                        }
                        WarehouseInfoRow {
                            objectName: "warehouseDetail_description"
                            Layout.fillWidth: true
                            tabletLayout: root.controller.isTabletLayout
                            label: "wareHouse_description"
                            value: root.controller.typeDesc
                        }
                        QORVDivider {
                            Layout.fillWidth: true
                        }
                        WarehouseInfoRow {
                            objectName: "warehouseDetail_note"
                            Layout.fillWidth: true
                            tabletLayout: root.controller.isTabletLayout
                            label: "wareHouse_note"
                            value: root.controller.note
                        }
                    }

                    WarehouseDetailCard {
                        objectName: "warehouseDetail_products"
                        Layout.fillWidth: true
                        icon: Qt.resolvedUrl("icons/list.svg")
                        title: "wareHouse_listProduct"

                        Repeater {
                            model: root.controller.lines
                            delegate: ColumnLayout {
                                id: line
                                required property int index
                                required property var record
                                objectName: "warehouseDetail_line_" + line.index
                                Layout.fillWidth: true
                                spacing: 6
                                QORVDivider {
                                    visible: line.index > 0
                                    Layout.fillWidth: true
                                }
                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 10
                                    QORVImageProduct {
                                        Layout.preferredWidth: 50
                                        Layout.preferredHeight: 50
                                        url: line.record.imageUrl
                                        isGas: root.controller.isGas
                                        isBorder: true
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 4
                                        RowLayout {
                                            Layout.fillWidth: true
                                            Text {
                                                objectName: "warehouseDetail_line_" + line.index + "_name"
                                                Layout.fillWidth: true
                                                text: line.record.productName
                                                color: Theme.textPrimary
                                                font.family: Theme.fontFamily
                                                font.pixelSize: 14
                                                elide: Text.ElideRight
                                            }
                                            Text {
                                                objectName: "warehouseDetail_line_" + line.index + "_price"
                                                text: line.record.priceLine
                                                color: Theme.textPrimary
                                                font.family: Theme.fontFamily
                                                font.pixelSize: 14
                                            }
                                        }
                                        RowLayout {
                                            Layout.fillWidth: true
                                            Text {
                                                Layout.fillWidth: true
                                                text: line.record.unitName
                                                color: Theme.appPrimaryColor
                                                font.family: Theme.fontFamily
                                                font.pixelSize: 12
                                            }
                                            Text {
                                                objectName: "warehouseDetail_line_" + line.index + "_total"
                                                text: line.record.totalText
                                                color: Theme.textPrimary
                                                font.family: Theme.fontFamily
                                                font.pixelSize: 14
                                                font.weight: Font.Bold
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    WarehouseDetailCard {
                        objectName: "warehouseDetail_payment"
                        Layout.fillWidth: true
                        icon: Qt.resolvedUrl("icons/wallet.svg")
                        title: "wareHouse_paymentDetail"

                        WarehouseInfoRow {
                            objectName: "warehouseDetail_quantity"
                            Layout.fillWidth: true
                            tabletLayout: root.controller.isTabletLayout
                            label: "wareHouse_totalQuantity"
                            value: root.controller.quantityText
                        }
                        WarehouseInfoRow {
                            objectName: "warehouseDetail_amount"
                            Layout.fillWidth: true
                            tabletLayout: root.controller.isTabletLayout
                            label: "wareHouse_totalAmountGoods"
                            value: root.controller.amountText
                        }
                        WarehouseInfoRow {
                            objectName: "warehouseDetail_discount"
                            Layout.fillWidth: true
                            tabletLayout: root.controller.isTabletLayout
                            label: "wareHouse_discount"
                            value: root.controller.discountText
                        }
                        WarehouseInfoRow {
                            objectName: "warehouseDetail_cost"
                            Layout.fillWidth: true
                            tabletLayout: root.controller.isTabletLayout
                            label: "wareHouse_costIncrred"
                            value: root.controller.costText
                        }
                        QORVDivider {
                            Layout.fillWidth: true
                        }
                        WarehouseInfoRow {
                            objectName: "warehouseDetail_total"
                            Layout.fillWidth: true
                            tabletLayout: root.controller.isTabletLayout
                            label: "wareHouse_totalAmount"
                            labelColor: Theme.textPrimary
                            value: root.controller.totalText
                            bold: true
                        }
                    }
                }
            }
        }
    }
}
