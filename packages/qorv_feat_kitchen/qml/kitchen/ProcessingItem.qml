pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Kitchen

// One entry of a list: the dish with its toppings and the two buttons, the time line (a single
// entry that is not a topping), the quantity and, for a single entry, the order kind and the
// cancellations. `card` is what the kitchen's list model gives a row (or a dish of a table
// group); a button asks for its action.
Rectangle {
    id: root
    required property var card
    // A row being removed has no card any more: its last bindings read nothing.
    readonly property var shown: root.card ? root.card : ({})
    readonly property bool preparation: root.shown.status === 0

    signal action(int action)

    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: "white"
    border.color: Theme.border

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2
                Text {
                    objectName: root.objectName + "_name"
                    Layout.fillWidth: true
                    text: root.shown.productName ?? ""
                    wrapMode: Text.Wrap
                    color: Theme.primaryDark
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                }
                Text {
                    objectName: root.objectName + "_toppings"
                    Layout.fillWidth: true
                    visible: (root.shown.toppingsText ?? "").length > 0
                    text: root.shown.toppingsText ?? ""
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.danger
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
            KitchenEntryButtons {
                objectName: root.objectName + "_button"
                Layout.alignment: Qt.AlignTop
                preparation: root.preparation
                onAction: action => root.action(action)
            }
        }
        Text {
            objectName: root.objectName + "_time"
            Layout.fillWidth: true
            visible: root.shown.showTimeLine === true
            text: (root.shown.createTimeText ?? "") + (root.shown.byUserText ?? "")
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Flow {
                objectName: root.objectName + "_quantity"
                // The line as it reads; the quantity alone is bold.
                readonly property string text: quantityLabel.text + quantity.text + unit.text
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                Text {
                    id: quantityLabel
                    text: Tr.t("processing_quantity") + ": "
                    color: Theme.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Text {
                    id: quantity
                    text: root.shown.remainderText ?? ""
                    color: Theme.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                }
                Text {
                    id: unit
                    visible: text.length > 0
                    text: root.shown.unitText ?? ""
                    color: Theme.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
            }
            ColumnLayout {
                objectName: root.objectName + "_orderColumn"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: root.shown.showOrder === true
                spacing: 2
                Text {
                    objectName: root.objectName + "_order"
                    Layout.fillWidth: true
                    text: Tr.t("processing_order") + ": " + (root.shown.orderText ?? "")
                    wrapMode: Text.Wrap
                    color: Theme.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Repeater {
                    model: root.shown.showOrder === true ? root.shown.deletes : []
                    delegate: Flow {
                        id: cancel
                        required property var modelData
                        required property int index
                        objectName: root.objectName + "_cancel_" + cancel.index
                        // The whole line as it reads.
                        readonly property string text: [Tr.t("processing_cancel_cancel"), cancel.modelData.quantityText,
                            Tr.t("processing_cancel_by"), cancel.modelData.creatorName, Tr.t("processing_cancel_in"),
                            cancel.modelData.timeText].join(" ")
                        Layout.fillWidth: true
                        spacing: 4
                        component Piece: Text {
                            color: Theme.textDefault
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                        Piece {
                            text: Tr.t("processing_cancel_cancel")
                        }
                        Piece {
                            text: cancel.modelData.quantityText
                            color: Theme.danger
                            font.bold: true
                        }
                        Piece {
                            text: Tr.t("processing_cancel_by")
                        }
                        Piece {
                            text: cancel.modelData.creatorName
                            font.bold: true
                        }
                        Piece {
                            text: Tr.t("processing_cancel_in")
                        }
                        Piece {
                            text: cancel.modelData.timeText
                            font.bold: true
                        }
                    }
                }
            }
        }
    }
}
