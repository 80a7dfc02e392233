import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// One line of the hot-selling list: its place (from 1), the 36 by 36 picture (a grey products
// placeholder, or the gas cylinder for a gas business, when there is none), the name (two lines)
// over the unit, and at the end the revenue in the short money form over "Số lượng: <quantity>".
RowLayout {
    id: root
    objectName: "reportSimpleProductItem"

    property int index: 0
    property string image
    property string name
    property string unitName
    property real amount: 0
    property real quantity: 0
    property bool isGas: false

    spacing: 10

    Text {
        objectName: root.objectName + "_index"
        Layout.preferredWidth: 20
        text: String(root.index + 1)
        color: Theme.textHeading
        font.family: Theme.fontFamily
        font.pixelSize: 11
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        Layout.preferredWidth: 36
        Layout.preferredHeight: 36
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Theme.surfaceMuted
        }
        QORVIcon {
            objectName: root.objectName + "_placeholder"
            visible: root.image.length === 0
            anchors.centerIn: parent
            source: root.isGas ? QORVAssets.gasCylinder : QORVAssets.products
            color: Theme.textSubtle
            size: 24
        }
        QORVImageNetwork {
            objectName: root.objectName + "_image"
            visible: root.image.length > 0
            anchors.fill: parent
            url: root.image
            radius: 4
            fillMode: Image.PreserveAspectCrop
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            text: root.name
            color: Theme.primaryDark
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            Layout.fillWidth: true
            visible: root.unitName.length > 0
            text: root.unitName
            color: Theme.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 11
            elide: Text.ElideRight
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        spacing: 2
        Text {
            objectName: root.objectName + "_amount"
            Layout.alignment: Qt.AlignRight
            text: ReportFormat.toMoneyFormat(root.amount)
            color: Theme.primaryDark
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
        }
        Text {
            objectName: root.objectName + "_quantity"
            Layout.alignment: Qt.AlignRight
            text: Tr.t("home_quantity") + ": " + Currency.foreign(root.quantity)
            color: Theme.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }
}
