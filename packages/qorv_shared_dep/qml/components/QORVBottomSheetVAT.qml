pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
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
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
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
                            color: vat.currentValue === rowItem.modelData.value ? "#EB5624" : "black"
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
            QQC2.TextField {
                objectName: "vatTypedRate"
                visible: vat.typedMode
                Layout.fillWidth: true
                Layout.margins: 8
                placeholderText: Tr.t("order_inputVAT")
                inputMethodHints: Qt.ImhDigitsOnly
                text: vat.typedText
                onTextEdited: {
                    vat.typedText = text
                    text = Qt.binding(() => vat.typedText)
                }
            }
            QORVElevatedButton {
                objectName: "vatConfirm"
                visible: vat.typedMode
                Layout.fillWidth: true
                Layout.margins: 8
                text: "label_confirm"
                color: "#0074BD"
                onPressed: {
                    const rate = vat.typedValue()
                    root.selected(rate)
                    root.close(rate)
                }
            }
        }
    }
}
