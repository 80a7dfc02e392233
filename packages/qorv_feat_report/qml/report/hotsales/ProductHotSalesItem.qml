import QtQuick
import QtQuick.Layouts
import Qorv.Core

// One product of the phone hot-selling card: "[unit] name" on up to two lines at the left, the
// revenue and "x quantity" at the right.
Item {
    id: root
    property var line: ({})
    property color amountColor: "teal"
    implicitHeight: row.implicitHeight + 24

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 8

        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            textFormat: Text.StyledText
            // The unit's brackets stay when the product has none.
            text: "<b><font color=\"grey\">[" + root.line.unitNameHtml + "] </font></b>" + root.line.nameHtml
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            spacing: 2
            Text {
                objectName: root.objectName + "_amount"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: root.line.amount || ""
                color: root.amountColor
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideLeft
            }
            Text {
                objectName: root.objectName + "_quantity"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: "x " + (root.line.quantity || "")
                color: Theme.appPrimaryColor
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
    }
}
