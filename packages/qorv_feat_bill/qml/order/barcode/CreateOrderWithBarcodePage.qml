import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The barcode selling sheet. On the desktop a hand scanner types the code into the field and
// presses Enter; the camera scanner is for phones and is not available here. Each line shows its
// name, a quantity field and its amount; "Tiếp tục" hands the lines back to the cart.
QORVBottomSheet {
    id: root
    objectName: "barcodePage"
    property var lines: []
    readonly property BarcodeCtrl ctrl: holder.controller

    BarcodeHolder {
        id: holder
        sheetId: root.sheetId
        lines: root.lines
        onCloseRequested: (result) => root.close(result)
    }

    Loader {
        objectName: "barcodePage_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            spacing: 8

            TextField {
                id: codeField
                objectName: "barcodePage_code"
                Layout.preferredWidth: Math.max(200, root.width / 5)
                Layout.margins: 8
                placeholderText: Tr.t("order_scanBarcode")
                focus: true
                Component.onCompleted: forceActiveFocus()
                onAccepted: {
                    const code = text
                    text = ""
                    forceActiveFocus()
                    root.ctrl.scan(code)
                }
            }

            Text {
                objectName: "barcodePage_noCamera"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                wrapMode: Text.WordWrap
                visible: !root.ctrl.cameraAvailable
                text: Tr.t("order_cameraUnavailable")
                color: Theme.neutral
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }

            ListView {
                id: list
                objectName: "barcodePage_list"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: root.ctrl.shownLines
                delegate: Item {
                    id: row
                    required property int index
                    required property var modelData
                    objectName: "barcodePage_line_" + row.index
                    width: list.width
                    height: 56
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 8
                        Text {
                            objectName: row.objectName + "_name"
                            Layout.fillWidth: true
                            text: row.modelData.name
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.bold: true
                        }
                        TextField {
                            objectName: row.objectName + "_quantity"
                            Layout.preferredWidth: 80
                            text: String(row.modelData.quantity)
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            onEditingFinished: root.ctrl.setQuantity(row.index, text)
                        }
                        Text {
                            objectName: row.objectName + "_amount"
                            text: Currency.foreign(row.modelData.amount) + Tr.t("order_vnd")
                            color: Theme.appPrimaryColor
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                    }
                }
                Text {
                    objectName: "barcodePage_empty"
                    // In the list's content item: placed by the list's own size.
                    x: (list.width - width) / 2
                    y: (list.height - height) / 2
                    visible: list.count === 0
                    text: Tr.t("order_scanProductEmpty")
                    color: Theme.neutral
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
            }

            QORVElevatedButton {
                objectName: "barcodePage_continue"
                Layout.fillWidth: true
                Layout.margins: 8
                Layout.preferredHeight: 48
                visible: root.ctrl.countProductScan !== 0
                text: (root.ctrl.countProductScan >= 100 ? "99+" : String(root.ctrl.countProductScan)) + " · "
                      + Currency.foreign(root.ctrl.totalAmountScan)
                      + Tr.t("order_vnd") + " · " + Tr.t("order_configContinue")
                color: Theme.appPrimaryColor
                onPressed: root.ctrl.continues()
            }
        }
    }
}
