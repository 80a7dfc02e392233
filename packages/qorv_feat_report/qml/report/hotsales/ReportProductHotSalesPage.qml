import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The phone hot-selling card: its header (a tap opens the profit page), the two ranking chips and
// the products in the answer's order. It takes the height it needs; its page scrolls.
ColumnLayout {
    id: root
    objectName: "reportHotSalesPage"
    required property ProductHotSalesController controller
    spacing: 0

    Item {
        objectName: "reportHotSales_header"
        Layout.fillWidth: true
        Layout.preferredHeight: 32
        RowLayout {
            anchors.fill: parent
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: Tr.t("report_product_hot_sales_stats_title")
                color: "black"
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            Text {
                objectName: "reportHotSales_all"
                text: Tr.t("report_product_hot_sales_stats_all") + "  ›"
                color: Theme.appPrimaryColor
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        TapHandler {
            objectName: "reportHotSales_headerTap"
            onTapped: root.controller.openAll()
        }
    }
    Item {
        Layout.preferredHeight: 10
    }
    Flow {
        objectName: "reportHotSales_chips"
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: root.controller.orderNames
            delegate: Rectangle {
                id: chip
                required property string modelData
                required property int index
                readonly property bool selected: root.controller.order === chip.index
                objectName: "reportHotSales_chip_" + chip.index
                width: chipText.implicitWidth + 24
                height: 32
                radius: 16
                color: chip.selected ? Qt.rgba(Theme.appPrimaryColor.r, Theme.appPrimaryColor.g, Theme.appPrimaryColor.b, 0.2) : "transparent"
                border.color: chip.selected ? Theme.appPrimaryColor : Theme.borderLightPrimary
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: chip.modelData
                    color: Theme.textHeading
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                TapHandler {
                    onTapped: root.controller.setOrder(chip.index)
                }
            }
        }
    }
    Text {
        objectName: "reportHotSales_empty"
        visible: !root.controller.hasData
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 20
        text: Tr.t("label_dataEmpty")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
    Repeater {
        model: root.controller.rows
        delegate: ProductHotSalesItem {
            id: item
            required property var record
            required property int index
            objectName: "reportHotSalesRow_" + item.index
            Layout.fillWidth: true
            line: item.record
            amountColor: root.controller.amountColor
        }
    }
}
