import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The topping lines of one product, in a sheet titled with its name: each line's amount, its
// toppings and, unless the kitchen holds it, its edit button and quantity box; at the bottom the
// button that starts another line of the product.
QORVBottomSheet {
    id: root
    objectName: "toppingOtherSheet"
    property ToppingOtherCtrl ctrl: null

    Component.onCompleted: root.ctrl = root.controller

    Loader {
        objectName: "toppingOther_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            spacing: 8
            ListView {
                id: list
                objectName: "toppingOther_lines"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.ctrl.lines
                delegate: Column {
                    id: line
                    required property var record
                    required property int index
                    objectName: "toppingOther_line_" + line.index
                    width: list.width
                    spacing: 6
                    topPadding: 8
                    bottomPadding: 8
                    RowLayout {
                        width: parent.width
                        Text {
                            Layout.fillWidth: true
                            text: Tr.t("rsInoutward_finalPrice")
                            color: Theme.textDefault
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                        Text {
                            objectName: line.objectName + "_amount"
                            text: Currency.foreign(line.record.totalAmountMax) + Tr.t("order_vnd")
                            color: Theme.error
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.bold: true
                        }
                    }
                    OrderToppingText {
                        objectName: line.objectName + "_toppings"
                        width: parent.width
                        toppings: line.record.toppings
                    }
                    RowLayout {
                        visible: !root.ctrl.isKitchenLocked(line.index)
                        width: parent.width
                        QORVButtonBorder {
                            objectName: line.objectName + "_edit"
                            text: "table_edit"
                            icon: QORVAssets.pen
                            iconColor: Theme.appPrimaryColor
                            borderColor: Theme.appPrimaryColor
                            radius: 4
                            onTap: root.ctrl.tapEdit(line.index)
                        }
                        Item { Layout.fillWidth: true }
                        QORVInputQuantity {
                            objectName: line.objectName + "_quantity"
                            controller: root.ctrl.quantityFieldOf(line.record.idUpdateTopping)
                            lastDecimal: root.ctrl.quantityDecimals
                            onChange: root.ctrl.quantityChanged(line.index)
                        }
                    }
                    QORVDivider {
                        visible: line.index < list.count - 1
                        width: parent.width
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                Item { Layout.fillWidth: true }
                QORVElevatedButton {
                    objectName: "toppingOther_addMore"
                    Layout.preferredWidth: AppConfig.isTabletDevice ? AppConfig.viewSize.width / 5 : root.width / 2
                    text: "order_addMoreProuct"
                    color: Theme.appPrimaryColor
                    radius: 4
                    onPressed: root.ctrl.tapAddMore()
                }
            }
        }
    }
}
