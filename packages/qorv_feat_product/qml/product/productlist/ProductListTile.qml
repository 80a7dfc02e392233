import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One product of the product lists: its picture (half the tile on a phone, about 38 % on a wide
// screen; the products icon, or the gas cylinder for a gas business, without one), its name and
// its sale price in bold, and at the bottom the stock ("Kho: n", when tracked) and the unit
// ("Đơn vị tính: unit", when it has one). A tap on that line goes to `unitTapped` through the
// two-second tap guard (the list opens the product's units when it has more than one); a tap
// anywhere else goes to `tapped`. `record` is the list row's ProductListModel.
Item {
    id: root
    objectName: "productTile_" + root.row

    required property int row
    required property var record
    property bool wide: false
    property bool isGas: false

    signal tapped()
    signal unitTapped()

    readonly property bool tracksStock: root.record.inventoryTracking === true
    readonly property string unit: root.record.unit ?? ""

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "white"
        border.width: 1
        border.color: Theme.divider
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tapped()
    }
    QORVImageProduct {
        id: picture
        objectName: root.objectName + "_picture"
        x: 1
        y: 1
        width: parent.width - 2
        height: (parent.height - 2) * (root.wide ? 0.38 : 0.5)
        url: root.record.imageUrl ?? ""
        isGas: root.isGas
        placeholderPadding: 24
        radius: 8
    }
    ColumnLayout {
        x: 8
        y: picture.y + picture.height + 4
        width: parent.width - 16
        height: parent.height - y - 4
        spacing: 2
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            text: root.record.name ?? ""
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Theme.textPrimary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            objectName: root.objectName + "_price"
            Layout.fillWidth: true
            text: Currency.foreign(root.record.salePrice ?? 0) + Tr.t("product_vnd")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Theme.appPrimaryColor
            elide: Text.ElideRight
        }
        Item {
            Layout.fillHeight: true
        }
        QORVBaseOnAction {
            objectName: root.objectName + "_unitLine"
            visible: root.tracksStock || root.unit.length > 0
            Layout.fillWidth: true
            implicitWidth: 0
            implicitHeight: line.implicitHeight + 6
            onTap: root.unitTapped()
            RowLayout {
                id: line
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    objectName: root.objectName + "_stock"
                    visible: root.tracksStock
                    text: Tr.t("product_inventoryTitle") + Currency.foreign(root.record.inventoryCount ?? 0)
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    Layout.maximumWidth: line.width / 2
                }
                Rectangle {
                    visible: root.tracksStock && root.unit.length > 0
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 12
                    color: Theme.divider
                }
                Text {
                    objectName: root.objectName + "_unit"
                    visible: root.unit.length > 0
                    Layout.fillWidth: true
                    text: Tr.t("productDetail_unit") + ": " + root.unit
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
        }
    }
}
