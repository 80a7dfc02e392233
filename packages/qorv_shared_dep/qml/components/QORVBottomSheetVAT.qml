pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The VAT-rate picker of the selling screens: six rows, the current one in orange; a tap picks
// the row's rate, calls `selected(rate)` and closes the sheet with the rate as its result (for
// callers that wait on the sheet through UiBus). Opened with a rate that is none of
// the rows, it offers the typed rate with a confirm button.
QORVBottomSheet {
    id: root
    objectName: "bottomSheetVAT"
    property int vatRate: -4
    signal selected(int rate)

    title: "label_selectVAT"
    isSecondDisplay: true
    isMiniSize: true
    paddingTop: 220
    paddingBottom: 0
    boxPadding: 0
    maxWidth: AppConfig.viewSize.width / 3

    VatSheetState {
        id: vat
        vatRate: root.vatRate
    }

    Flickable {
        id: list
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // The confirm button stays in view under the rows, however short the sheet.
        anchors.bottom: confirm.visible ? confirm.top : parent.bottom
        anchors.bottomMargin: confirm.visible ? 8 : 0
        contentHeight: column.implicitHeight
        clip: true
        // A typed rate opens in view: the rows scroll up when the sheet is short.
        property bool placed: false
        function place() {
            if (vat.typedMode && !placed && contentHeight > height && height > 0) {
                placed = true
                contentY = contentHeight - height
            }
        }
        onContentHeightChanged: place()
        onHeightChanged: place()
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            Repeater {
                model: vat.rows
                delegate: ColumnLayout {
                    id: rowItem
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: 0
                    Item {
                        objectName: "vatRow_" + rowItem.modelData.value
                        Layout.fillWidth: true
                        implicitHeight: 48
                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 16
                            anchors.rightMargin: 16
                            verticalAlignment: Text.AlignVCenter
                            text: Tr.t(rowItem.modelData.text)
                            color: vat.currentValue === rowItem.modelData.value ? Theme.accent : "black"
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                const closes = vat.select(rowItem.modelData.value)
                                root.selected(rowItem.modelData.value)
                                if (closes)
                                    root.close(rowItem.modelData.value)
                            }
                        }
                    }
                    QORVDivider {
                        Layout.fillWidth: true
                        visible: rowItem.index < vat.rows.length - 1
                    }
                }
            }
            QORVInputWithLabel {
                id: typedRate
                objectName: "vatTypedRate"
                visible: vat.typedMode
                Layout.fillWidth: true
                Layout.margins: 8
                textModel: QORVInputTextModel {
                    hintText: "order_inputVAT"
                    inputFormatters: 1 // digits only
                    maxLines: 1
                    text: vat.typedText
                }
                labelModel: QORVInputLabelModel {
                    label: ""
                }
                // The state keeps digits and turns a rate over 99 into "100"; the field shows that.
                onEdited: (text) => {
                    vat.typedText = text
                    if (vat.typedText !== text)
                        typedRate.input.setEdit(vat.typedText, vat.typedText.length)
                }
            }
        }
    }

    QORVElevatedButton {
        id: confirm
        objectName: "vatConfirm"
        visible: vat.typedMode
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        text: "label_confirm"
        color: Theme.appPrimaryColor
        onPressed: {
            const rate = vat.typedValue()
            root.selected(rate)
            root.close(rate)
        }
    }
}
