import QtQuick
import QtQuick.Layouts
import Qorv.Core

// One product of the phone stock list: its name and stock value, then its code and the quantity
// on hand.
ColumnLayout {
    id: root
    property var line: ({})
    property color valueColor: "orangered"
    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 16
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            text: root.line.name || ""
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }
        Text {
            objectName: root.objectName + "_value"
            text: root.line.value || ""
            color: root.valueColor
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 4
        Text {
            text: "▥"
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        Text {
            objectName: root.objectName + "_code"
            Layout.fillWidth: true
            text: root.line.code2 || ""
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Text {
            objectName: root.objectName + "_quantity"
            text: Tr.t("report_product_profit_stats_title_quantity") + ": " + (root.line.onHand || "")
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
}
