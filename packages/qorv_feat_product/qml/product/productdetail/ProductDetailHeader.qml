pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The form's head: the picture, then a card with the name (and the remembered names under it),
// the code, the barcode, the product groups, the topping groups, the processing area and the two
// prices. Every control binds to the form's controller and forwards to it.
ColumnLayout {
    id: root
    objectName: "productDetailHeader"
    required property ProductDetailCtrlImp controller
    readonly property bool wide: root.controller.isTabletLayout
    // The page's keypad (a phone's): the prices are typed on it.
    property KeypadHost keypadHost: null
    // The page's file picker (the picture's tap on a wide layout opens it at once).
    signal pickPicture()

    // The phone's scan mark at the barcode's right.
    readonly property Component scanIcon: Component {
        Item {
            implicitWidth: 40
            implicitHeight: 40
            QORVIcon {
                anchors.centerIn: parent
                source: Qt.resolvedUrl("icons/barcode.svg")
                color: Theme.appPrimaryColor
                size: 24
            }
            MouseArea {
                objectName: "productDetail_scan"
                anchors.fill: parent
                onClicked: root.controller.scanBarcode()
            }
        }
    }

    function validate(): bool {
        const a = nameField.validate()
        const b = inPriceField.validate()
        const c = outPriceField.validate()
        return a && b && c
    }

    spacing: 8

    ProductPictureBox {
        objectName: "productDetail_picture"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        path: root.controller.imagePath
        isGas: root.controller.isGasBusiness
        onTapped: {
            Qt.inputMethod.hide()
            if (root.wide)
                root.pickPicture()
            else
                root.controller.openPictureMenu()
        }
    }
    QORVDivider {
        Layout.fillWidth: true
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight + 24
        radius: 8
        color: "white"

        ColumnLayout {
            id: card
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10

            ProductTextField {
                id: nameField
                objectName: "productDetail_name"
                Layout.fillWidth: true
                label: "productDetail_nameProd"
                hint: "productDetail_hintProductName"
                required: true
                noEmoji: true
                value: root.controller.name
                onValueEdited: (text) => root.controller.name = text
                onNextRequested: codeField.input.editor.forceActiveFocus()
            }
            ListView {
                objectName: "productDetail_suggestions"
                visible: root.controller.recommendNames.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.preferredHeight: 30
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                model: root.controller.recommendNames
                delegate: ProductChip {
                    required property string modelData
                    required property int index
                    objectName: "productDetail_suggestion_" + index
                    y: 1
                    text: modelData
                    onTapped: root.controller.name = modelData.trim()
                    onRemoved: root.controller.deleteRecommendName(modelData)
                }
            }
            ProductTextField {
                id: codeField
                objectName: "productDetail_code"
                Layout.fillWidth: true
                label: "productDetail_productCode"
                hint: "productDetail_hintProductCode"
                noEmoji: true
                value: root.controller.code
                onValueEdited: (text) => root.controller.code = text
                onNextRequested: barcodeField.input.editor.forceActiveFocus()
            }
            ProductTextField {
                id: barcodeField
                objectName: "productDetail_barcode"
                Layout.fillWidth: true
                label: "productDetail_barcode"
                hint: "productDetail_hintBarcode"
                maxLength: 50
                value: root.controller.barcode
                onValueEdited: (text) => root.controller.barcode = text
                onNextRequested: {
                    if (!root.wide)
                        inPriceField.input.editor.forceActiveFocus()
                }
                trailing: root.wide ? null : root.scanIcon
            }
            ProductChoiceSection {
                objectName: "productDetail_groups"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                title: "productDetail_productGroup"
                hint: "productDetail_selectProductGroup"
                names: root.controller.groupNames
                onOpen: root.controller.onTapProductGroup()
                onRemoveAt: (index) => root.controller.removeGroupAt(index)
            }
            ProductChoiceSection {
                objectName: "productDetail_toppings"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                title: "productTopping_toppingGroup"
                hint: "productTopping_toppingList"
                names: root.controller.toppingNames
                onOpen: root.controller.onTapTopping()
                onRemoveAt: (index) => root.controller.removeToppingAt(index)
            }
            Item {
                objectName: "productDetail_area"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                implicitHeight: areaColumn.implicitHeight + 16
                MouseArea {
                    objectName: "productDetail_area_tap"
                    anchors.fill: parent
                    onClicked: root.controller.onTapProcessingArea()
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.topMargin: 8
                    anchors.bottomMargin: 8
                    spacing: 8
                    ColumnLayout {
                        id: areaColumn
                        Layout.fillWidth: true
                        spacing: 4
                        Text {
                            Layout.fillWidth: true
                            text: Tr.t("processingArea_processingArea")
                            color: Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                        Text {
                            Layout.fillWidth: true
                            text: Tr.t("processingArea_areaNote")
                            wrapMode: Text.WordWrap
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            font.italic: true
                        }
                        Text {
                            objectName: "productDetail_areaName"
                            Layout.fillWidth: true
                            readonly property bool chosen: root.controller.processingAreaName.length > 0
                            text: chosen ? root.controller.processingAreaName
                                         : Tr.t("productTopping_selectProcessingArea")
                            elide: Text.ElideRight
                            color: chosen ? Theme.textPrimary : Theme.textHint
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                    }
                    QORVIcon {
                        glyph: "chevron_right"
                        color: Theme.textSecondary
                        size: 22
                    }
                }
                QORVDivider {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                }
            }
            ProductPriceField {
                id: inPriceField
                objectName: "productDetail_inPrice"
                Layout.fillWidth: true
                label: "productDetail_inPrice"
                hint: "productDetail_hintInPrice"
                required: root.controller.isInventoryTracking
                decimals: root.controller.priceDecimals
                value: root.controller.inPrice
                keypadHost: root.keypadHost
                onValueEdited: (text) => root.controller.inPrice = text
            }
            ProductPriceField {
                id: outPriceField
                objectName: "productDetail_outPrice"
                Layout.fillWidth: true
                label: "productDetail_outPrice"
                hint: "productDetail_hintOutPrice"
                required: true
                decimals: root.controller.priceDecimals
                value: root.controller.outPrice
                keypadHost: root.keypadHost
                onValueEdited: (text) => root.controller.outPrice = text
            }
        }
    }
}
