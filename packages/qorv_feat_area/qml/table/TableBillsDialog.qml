pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The body of a busy table's bills dialog: one card per open bill, in the list's order, with its
// position, its total and when it was opened; a tap continues that bill.
ColumnLayout {
    id: root
    objectName: "tableBills"
    property var controller: null
    spacing: 8

    Repeater {
        model: root.controller ? root.controller.tableBills : []
        delegate: Rectangle {
            id: card
            required property var modelData
            required property int index
            objectName: "tableBill_" + card.index
            Layout.fillWidth: true
            implicitHeight: lines.implicitHeight + 16
            radius: 6
            color: "white"
            border.color: Theme.borderLightPrimary

            ColumnLayout {
                id: lines
                x: 10
                y: 8
                width: parent.width - 20
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: card.objectName + "_title"
                        Layout.fillWidth: true
                        text: Tr.t("table_bill") + " " + card.modelData.position
                        color: Theme.textHeading
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    Text {
                        objectName: card.objectName + "_total"
                        text: card.modelData.totalText
                        color: Theme.appPrimaryColor
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    objectName: card.objectName + "_time"
                    text: card.modelData.timeText
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
            MouseArea {
                objectName: card.objectName + "_tap"
                anchors.fill: parent
                onClicked: root.controller.pickBill(card.index)
            }
        }
    }
}
