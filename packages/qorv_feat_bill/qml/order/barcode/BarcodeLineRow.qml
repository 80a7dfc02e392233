import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// One line of the barcode sheet: the product's picture, its name in bold, its quantity box and,
// at the right in orange, its amount. The box's text is the line's quantity until the cashier
// changes it; each accepted change is handed on.
Item {
    id: root
    required property int index
    required property string productName
    required property string imageUrl
    required property string quantityText
    required property double amount
    property bool isGas: false

    signal quantityEdited(int row, string text)

    objectName: "barcodePage_line_" + root.index
    implicitHeight: 66

    onQuantityTextChanged: quantityBox.text = root.quantityText

    QORVInputTextModel {
        id: quantityBox
        text: root.quantityText
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8
        QORVImageProduct {
            objectName: root.objectName + "_image"
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            url: root.imageUrl
            isGas: root.isGas
        }
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            text: root.productName
            color: Theme.textDefault
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
        InputQuantity {
            objectName: root.objectName + "_quantity"
            // What the box shows, for whoever reads the row.
            readonly property string text: quantityBox.text
            controller: quantityBox
            onChange: root.quantityEdited(root.index, quantityBox.text)
        }
        Text {
            objectName: root.objectName + "_amount"
            Layout.minimumWidth: 90
            horizontalAlignment: Text.AlignRight
            text: Currency.foreign(root.amount) + Tr.t("order_vnd")
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
    }

    QORVDivider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
