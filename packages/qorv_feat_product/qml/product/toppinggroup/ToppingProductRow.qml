import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A product of the topping-group screens: with `checkable` the tick first, then the 50 × 50
// picture (the products icon, or the gas cylinder, when it cannot be shown), the name in bold and
// "Giá bán: 15,000 ₫". A tap anywhere on a checkable row flips its tick.
Rectangle {
    id: root
    objectName: "toppingProductRow"
    property string name
    property string imageUrl
    property var salePrice: 0
    property bool isGas: false
    property bool checkable: false
    property bool checked: false
    signal toggled()

    implicitHeight: 66
    color: "white"

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        enabled: root.checkable
        onClicked: root.toggled()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 10
        Rectangle {
            objectName: root.objectName + "_box"
            visible: root.checkable
            implicitWidth: 20
            implicitHeight: 20
            radius: 4
            color: root.checked ? Theme.appPrimaryColor : "white"
            border.width: 2
            border.color: root.checked ? Theme.appPrimaryColor : Theme.controlBorder
            QORVIcon {
                anchors.centerIn: parent
                visible: root.checked
                glyph: "check"
                color: "white"
                size: 16
            }
        }
        QORVImageProduct {
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            url: root.imageUrl
            isGas: root.isGas
            placeholderPadding: 8
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name
                elide: Text.ElideRight
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            Text {
                objectName: root.objectName + "_price"
                Layout.fillWidth: true
                text: Tr.t("productDetail_outPrice") + ": " + Currency.foreign(root.salePrice) + Tr.t("product_vnd")
                elide: Text.ElideRight
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
    }
}
