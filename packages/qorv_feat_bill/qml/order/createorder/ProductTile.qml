import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// One tile of the product grid. The add-product entry shows an add icon over its name; a product
// shows its picture (the unit badge, the promotion icon and, while picked, the quantity stepper
// over it), then its name, its price and its stock. The tile keeps the quantity in a text field
// of its own, which the stepper edits; a tap and a stepper change go out as signals.
Item {
    id: root
    objectName: "createOrder_tile_" + root.row

    required property int row
    required property string productName
    required property string unit
    required property string imageUrl
    required property double salePrice
    required property string quantityText
    required property bool isSelected
    required property bool haveTopping
    required property bool isAddProduct
    required property bool inventoryTracking
    required property double inventoryCount
    required property bool showPromotionIcon
    property bool isGas: false

    signal tapped()
    signal quantityEdited(string text)

    QORVInputTextModel {
        id: quantity
        text: root.quantityText
    }
    // The controller's value wins over what the field held (a refused quantity comes back).
    onQuantityTextChanged: quantity.text = root.quantityText

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 8
        color: "white"
        border.width: 1
        border.color: root.isGas && root.isSelected ? Theme.appPrimaryColor : Theme.divider
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tapped()
    }

    // The add-product entry.
    Column {
        visible: root.isAddProduct
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 4
        QORVIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Qt.resolvedUrl("icons/add_box.svg")
            color: Theme.appPrimaryColor
            size: 36
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.productName
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Theme.textPrimary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    // A product.
    Item {
        id: picture
        visible: !root.isAddProduct
        x: 1
        y: 1
        width: parent.width - 2
        height: (parent.height - 2) * 2 / 3
        QORVImageProduct {
            anchors.fill: parent
            url: root.imageUrl
            isGas: root.isGas
            placeholderPadding: 32
            radius: 8
        }
        Rectangle {
            objectName: root.objectName + "_unit"
            visible: root.unit.length > 0
            x: 4
            y: 4
            width: unitText.implicitWidth + 8
            height: unitText.implicitHeight + 4
            radius: 4
            color: Theme.surfaceAccent
            Text {
                id: unitText
                anchors.centerIn: parent
                text: root.unit
                font.family: Theme.fontFamily
                font.pixelSize: 10
                color: Theme.appPrimaryColor
            }
        }
        PromotionIcon {
            objectName: root.objectName + "_promotion"
            visible: root.showPromotionIcon
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4
        }
        InputQuantity {
            id: stepper
            objectName: root.objectName + "_stepper"
            visible: root.isSelected && !root.isGas
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: parent.width - 16
            controller: quantity
            onChange: root.quantityEdited(quantity.text)
            // A product with toppings is only stepped: its number is the sum of its cart lines.
            MouseArea {
                visible: root.haveTopping
                x: 32
                width: parent.width - 64
                height: parent.height
            }
        }
    }
    ColumnLayout {
        visible: !root.isAddProduct
        x: 8
        y: picture.y + picture.height + 2
        width: parent.width - 16
        height: parent.height - y - 4
        spacing: 0
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            text: root.productName
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.textPrimary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: root.objectName + "_price"
                Layout.fillWidth: true
                text: Currency.foreign(root.salePrice) + Tr.t("order_vnd")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            ShowInventoryCount {
                objectName: root.objectName + "_stock"
                Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                product: ({ inventoryTracking: root.inventoryTracking, inventoryCount: root.inventoryCount })
                showNegative: true
            }
        }
    }
}
