import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One product of the picker's grid: its picture with the unit tag and the chosen mark, its name,
// on receipts its purchase price, and its stock when the stock is tracked.
Rectangle {
    id: root

    required property var record
    required property int index
    property bool showPrice: true
    property bool isGas: false

    signal tapped()

    radius: 8
    color: "white"

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(150, root.height * 0.6)
            QORVImageProduct {
                anchors.fill: parent
                url: root.record.imageUrl
                isGas: root.isGas
            }
            Rectangle {
                visible: root.record.unitName !== ""
                x: 4
                y: 4
                width: unitText.implicitWidth + 10
                height: 20
                radius: 6
                color: Theme.surfaceAccentSoft
                Text {
                    id: unitText
                    anchors.centerIn: parent
                    text: root.record.unitName
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.appPrimaryColor
                }
            }
            Rectangle {
                objectName: "productTile_" + root.index + "_check"
                visible: root.record.isSelect
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 4
                width: 24
                height: 24
                radius: 12
                color: Theme.appPrimaryColor
                Text {
                    anchors.centerIn: parent
                    text: "✓"
                    color: "white"
                    font.pixelSize: 14
                }
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 6
            Layout.rightMargin: 6
            text: root.record.productName
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Theme.textPrimary
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            objectName: "productTile_" + root.index + "_price"
            visible: root.showPrice
            Layout.alignment: Qt.AlignHCenter
            text: root.record.unitPriceText
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.error
        }
        Text {
            objectName: "productTile_" + root.index + "_stock"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 6
            opacity: root.record.inventoryTracking ? 1 : 0
            text: Tr.t("order_remain") + " " + root.record.inventoryText
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.appPrimaryColor
        }
        Item {
            Layout.fillHeight: true
        }
    }

    MouseArea {
        objectName: "productTile_" + root.index + "_tap"
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
