import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The barcode selling sheet. On the desktop a hand scanner types the code into the field and
// presses Enter; the camera scanner is for phones and is not available here. Each line shows its
// picture, name, quantity box and amount; "Tiếp tục", the close button and the back key hand the
// lines back to the cart.
QORVBottomSheet {
    id: root
    objectName: "barcodePage"
    property var lines: []
    readonly property BarcodeCtrl ctrl: holder.controller

    closeButton: handBackClose
    Keys.onEscapePressed: (event) => {
        event.accepted = true
        if (root.ctrl)
            root.ctrl.continues()
    }
    Keys.onBackPressed: (event) => {
        event.accepted = true
        if (root.ctrl)
            root.ctrl.continues()
    }

    BarcodeHolder {
        id: holder
        sheetId: root.sheetId
        lines: root.lines
        onCloseRequested: (result) => root.close(result)
    }

    Component {
        id: handBackClose
        Item {
            objectName: "bottomSheet_close"
            implicitWidth: 32
            implicitHeight: 32
            QORVIcon {
                anchors.centerIn: parent
                glyph: "close"
                color: Theme.appPrimaryColor
                size: 24
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.ctrl) root.ctrl.continues()
            }
        }
    }

    Loader {
        objectName: "barcodePage_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            spacing: 8

            Label {
                objectName: "barcodePage_codeLabel"
                Layout.leftMargin: 8
                Layout.topMargin: 8
                text: Tr.t("order_scanBarcode")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
            TextField {
                id: codeField
                objectName: "barcodePage_code"
                // A fifth of the window, wide enough for a code on a phone.
                Layout.preferredWidth: Math.max(200, root.width / 5)
                Layout.leftMargin: 8
                placeholderText: Tr.t("order_scanBarcode")
                font.family: Theme.fontFamily
                focus: true
                background: Rectangle {
                    implicitHeight: 40
                    radius: 4
                    color: "white"
                    border.width: codeField.activeFocus ? 2 : 1
                    border.color: Theme.appPrimaryColor
                }
                leftPadding: 10
                rightPadding: 10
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
                model: root.ctrl.lineModel
                delegate: BarcodeLineRow {
                    width: list.width
                    isGas: root.ctrl.isGas
                    onQuantityEdited: (row, text) => root.ctrl.setQuantity(row, text)
                }
                QORVListEmpty {
                    objectName: "barcodePage_empty"
                    // In the list's content item: placed by the list's own size.
                    width: list.width
                    y: (list.height - height) / 2
                    visible: list.count === 0
                    message: "order_scanProductEmpty"
                }
            }

            BarcodeContinueBar {
                objectName: "barcodePage_continue"
                Layout.fillWidth: true
                visible: root.ctrl.countProductScan !== 0
                countText: root.ctrl.countText
                count: root.ctrl.countProductScan
                amount: root.ctrl.totalAmountScan
                onTapped: root.ctrl.continues()
            }
        }
    }
}
