pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// The document form's body: the supplier, the chosen lines (or the empty placeholder), the
// payment information with the discount and other-cost lines, the note, and the main button.
// The phone page puts it under its app bar; the picker's wide page beside its grid.
Item {
    id: root
    objectName: "createImportWarehouseForm"

    required property CreateImportWarehouseCtrl controller

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QQC2.ScrollView {
            id: list
            objectName: "createImportWarehouse_list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

          ColumnLayout {
            width: list.availableWidth
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.topMargin: 8
                    text: Tr.t("rsInoutward_supplier")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textSecondary
                }
                Rectangle {
                    objectName: "createImportWarehouse_supplier"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    radius: 8
                    color: "white"
                    border.width: 1
                    border.color: Theme.fieldBorder
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 36
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: root.controller.supplierText !== "" ? root.controller.supplierText : Tr.t("rsInoutward_supplier")
                        color: root.controller.supplierText !== "" ? Theme.textPrimary : Theme.textHint
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    QORVIcon {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("icons/contact.svg")
                        color: Theme.appPrimaryColor
                        size: 20
                    }
                    MouseArea {
                        objectName: "createImportWarehouse_supplier_tap"
                        anchors.fill: parent
                        onClicked: root.controller.openSupplier()
                    }
                }
                RowLayout {
                    visible: root.controller.hasLines
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t("rsInoutward_listProduct")
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: Theme.textPrimary
                    }
                    Text {
                        objectName: "createImportWarehouse_addProduct"
                        visible: !root.controller.isTabletLayout
                        text: "+ " + Tr.t("rsInoutward_addProduct")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.appPrimaryColor
                        MouseArea {
                            objectName: "createImportWarehouse_addProduct_tap"
                            anchors.fill: parent
                            onClicked: root.controller.backToSelectWarehouse(false)
                        }
                    }
                }
                ColumnLayout {
                    objectName: "createImportWarehouse_empty"
                    visible: !root.controller.hasLines
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    spacing: 6
                    QORVIcon {
                        Layout.alignment: Qt.AlignHCenter
                        source: Qt.resolvedUrl("icons/products.svg")
                        color: Theme.textMuted
                        size: 36
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: Tr.t("product_productEmpty")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.textSecondary
                    }
                    QQC2.Button {
                        objectName: "createImportWarehouse_selectProduct"
                        Layout.alignment: Qt.AlignHCenter
                        flat: true
                        text: Tr.t("order_selectProd")
                        onClicked: root.controller.selectFromEmpty()
                    }
                }
            }

            Repeater {
              model: root.controller.lines
              delegate: Rectangle {
                id: card
                required property var record
                required property int index
                objectName: "createImportWarehouse_line_" + index
                Layout.fillWidth: true
                Layout.leftMargin: 4
                Layout.topMargin: 4
                Layout.preferredHeight: 80
                radius: 12
                color: "white"
                border.width: 1
                border.color: Theme.borderLightPrimary

                MouseArea {
                    objectName: "createImportWarehouse_line_" + card.index + "_tap"
                    anchors.fill: parent
                    onClicked: root.controller.openProduct(card.index)
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10
                    QORVImageProduct {
                        Layout.preferredWidth: 60
                        Layout.preferredHeight: 60
                        url: card.record.imageUrl
                        isGas: root.controller.isGasBusiness
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: card.record.productName
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: Theme.textPrimary
                        }
                        Text {
                            text: card.record.unitName
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            color: Theme.textSecondary
                        }
                    }
                    ColumnLayout {
                        spacing: 2
                        Text {
                            Layout.alignment: Qt.AlignRight
                            text: card.record.priceText
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.textPrimary
                        }
                        Text {
                            objectName: "createImportWarehouse_line_" + card.index + "_total"
                            Layout.alignment: Qt.AlignRight
                            text: card.record.totalText
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: Theme.error
                        }
                    }
                }
                Rectangle {
                    objectName: "createImportWarehouse_line_" + card.index + "_remove"
                    x: -4
                    y: -4
                    width: 20
                    height: 20
                    radius: 10
                    color: Theme.error
                    Text {
                        anchors.centerIn: parent
                        text: "×"
                        color: "white"
                        font.pixelSize: 14
                    }
                    MouseArea {
                        objectName: "createImportWarehouse_line_" + card.index + "_remove_tap"
                        anchors.fill: parent
                        onClicked: root.controller.removeProduct(card.index)
                    }
                }
            }

            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    Layout.topMargin: 12
                    text: Tr.t("rsInoutward_paymentInfo")
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: Theme.textPrimary
                }
                QORVMultiInforLine {
                    objectName: "createImportWarehouse_totalQuantity"
                    Layout.fillWidth: true
                    label: "rsInoutward_totalQuantity"
                    value: root.controller.totalQuantityText
                }
                QORVMultiInforLine {
                    objectName: "createImportWarehouse_totalPrice"
                    Layout.fillWidth: true
                    label: "rsInoutward_totalPrice"
                    value: root.controller.totalPrice
                    isMoney: true
                }
                QORVMultiInforLine {
                    objectName: "createImportWarehouse_discount"
                    Layout.fillWidth: true
                    label: "rsInoutward_discount"
                    value: root.controller.discount
                    isMoney: true
                    tappable: true
                    onPressed: root.controller.openDiscount()
                }
                QORVMultiInforLine {
                    objectName: "createImportWarehouse_otherPrice"
                    Layout.fillWidth: true
                    label: "rsInoutward_otherPrice"
                    value: root.controller.otherPrice
                    isMoney: true
                    tappable: true
                    onPressed: root.controller.openOtherPrice()
                }
                QORVMultiInforLine {
                    objectName: "createImportWarehouse_finalPrice"
                    Layout.fillWidth: true
                    label: "rsInoutward_finalPrice"
                    value: root.controller.finalPrice
                    isMoney: true
                }
                Text {
                    Layout.topMargin: 8
                    text: Tr.t("rsInoutward_note")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textSecondary
                }
                QQC2.TextField {
                    objectName: "createImportWarehouse_note"
                    Layout.fillWidth: true
                    text: root.controller.note
                    placeholderText: Tr.t("rsInoutward_note")
                    font.family: Theme.fontFamily
                    onTextEdited: root.controller.note = text
                }
            }
          }
        }

        QORVElevatedButton {
            objectName: "createImportWarehouse_submit"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            Layout.topMargin: 8
            text: root.controller.buttonText
            isLoading: root.controller.isSaving
            onPressed: root.controller.submit()
        }
    }
}
