import QtQuick
import QtQuick.Layouts
import Qorv.Core

// One line of the phone profit table (also its totals row): the product with its unit under it,
// the quantity, the revenue and the profit, in the header's shares 3, 2, 3, 3. The texts come
// formatted from the controller.
Item {
    id: root
    property var line: ({})
    implicitHeight: cells.implicitHeight + 16

    RowLayout {
        id: cells
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 4

        ColumnLayout {
            Layout.preferredWidth: 3
            Layout.fillWidth: true
            spacing: 0
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.line.name || ""
                color: "black"
                font.family: Theme.fontFamily
                font.pixelSize: 12
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            Text {
                objectName: root.objectName + "_unit"
                Layout.fillWidth: true
                visible: (root.line.unitName || "").trim().length > 0
                text: "(" + (root.line.unitName || "") + ")"
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        Text {
            objectName: root.objectName + "_quantity"
            Layout.preferredWidth: 2
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.line.quantity || ""
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Text {
            objectName: root.objectName + "_revenue"
            Layout.preferredWidth: 3
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: root.line.revenue || ""
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 12
            elide: Text.ElideLeft
        }
        Text {
            objectName: root.objectName + "_profit"
            Layout.preferredWidth: 3
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: root.line.profit || ""
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 12
            elide: Text.ElideLeft
        }
    }
}
