import QtQuick
import QtQuick.Layouts
import Qorv.Core

// One change of the card history: the card name (bold) and the date as sent; the type name (with
// "(bill code)") and the value in its colour (blue, red or green, as the controller says); the
// description in grey when there is one.
Rectangle {
    id: root
    objectName: "historyRow"
    required property var record
    property string typeText
    property string valueText
    property string valueTone

    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: "white"
    border.width: 1
    border.color: Theme.border

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: root.objectName + "_card"
                Layout.fillWidth: true
                text: root.record.cardName
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                objectName: root.objectName + "_date"
                text: root.record.usageDate
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: root.objectName + "_type"
                Layout.fillWidth: true
                text: root.typeText
                color: Theme.textBody
                font.family: Theme.fontFamily
                font.pixelSize: 13
                elide: Text.ElideRight
            }
            Text {
                objectName: root.objectName + "_value"
                text: root.valueText
                color: root.valueTone === "blue" ? Theme.appPrimaryColor
                       : root.valueTone === "red" ? Theme.danger : Theme.success
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
        }
        Text {
            objectName: root.objectName + "_description"
            Layout.fillWidth: true
            visible: root.record.description.length > 0
            text: root.record.description
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
    }
}
