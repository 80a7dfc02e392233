pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.PrintConfig

// The edit sheet of one template row, titled by the row's label: its fixed text (when the row
// has one to edit), its font size, and for the header and footer rows the bold switch and the
// alignment. The bold switch writes into the row at once; the rest is written by "Xác nhận",
// which closes the sheet with the row's detail. A close by other means gives nothing back.
QORVBottomSheet {
    id: root
    objectName: "printConfigSheet"

    required property AdjustModelCtrl editor
    required property int index

    // Read once: the sheet edits the row as it was when it opened.
    readonly property var row: root.editor.rowAt(root.index)
    readonly property var detail: root.row && root.row.lastPrintConfigDetail ? root.row.lastPrintConfigDetail : ({})
    readonly property string code: root.detail.code || ""
    readonly property bool editable: root.detail.isEditable === 1
    readonly property bool isBody: root.detail.isBody === 1
    property bool bold: root.detail.isBold === 1
    property int align: root.detail.alignText || 0

    // The detail given back by "Xác nhận".
    signal confirmed(var detail)

    title: root.row && root.row.name ? root.row.name : ""
    isSecondDisplay: root.editable
    isMiniSize: true
    isFitContent: true

    ColumnLayout {
        x: 12
        width: parent.width - 24
        spacing: 12

        Item {
            Layout.preferredHeight: 4
        }

        QORVInputWithLabel {
            objectName: "printConfigSheet_content"
            visible: root.editable
            Layout.fillWidth: true
            Layout.preferredWidth: parent.width
            labelModel: QORVInputLabelModel { label: "configPrint_content" }
            textModel: QORVInputTextModel {
                id: contentModel
                text: root.detail.content || ""
                hintText: "configPrint_content"
                textInputType: root.code === "PhoneNumber" ? QORVInputTextModel.Phone : QORVInputTextModel.Text
            }
        }
        Text {
            objectName: "printConfigSheet_recommend"
            visible: root.editable && root.code === "StoreName"
            Layout.fillWidth: true
            Layout.topMargin: -8
            text: Tr.t("configPrint_recommendUse")
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.italic: true
            color: Theme.error
        }

        QORVInputWithLabel {
            objectName: "printConfigSheet_fontSize"
            Layout.fillWidth: true
            Layout.preferredWidth: parent.width
            labelModel: QORVInputLabelModel { label: "configPrint_fontSize" }
            textModel: QORVInputTextModel {
                id: sizeModel
                text: String(root.detail.fontSize !== undefined ? root.detail.fontSize : "")
                hintText: "configPrint_hintInputSizeText"
                textInputType: QORVInputTextModel.Number
                inputFormatters: 1
                maxLength: 3
            }
        }

        QORVItemSwitch {
            objectName: "printConfigSheet_bold"
            visible: !root.isBody
            Layout.fillWidth: true
            Layout.leftMargin: -8
            Layout.rightMargin: -8
            title: "configPrint_bold"
            value: root.bold
            onToggled: (on) => {
                root.bold = on
                root.editor.setBoldAt(root.index, on)
            }
        }
        QORVDivider {
            visible: !root.isBody
            Layout.fillWidth: true
        }
        RowLayout {
            objectName: "printConfigSheet_align"
            visible: !root.isBody
            Layout.fillWidth: true
            spacing: 8
            // The chosen chip filled blue with white text, the others white with grey text.
            Repeater {
                model: [
                    { value: 0, label: "configPrint_alignLeft" },
                    { value: 1, label: "configPrint_alignCenter" },
                    { value: 2, label: "configPrint_alignRight" }
                ]
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    readonly property bool chosen: root.align === chip.modelData.value
                    objectName: "printConfigSheet_align_" + chip.modelData.value
                    Layout.fillWidth: true
                    implicitHeight: 36
                    radius: 18
                    color: chip.chosen ? Theme.appPrimaryColor : "white"
                    border.width: chip.chosen ? 0 : 1
                    border.color: Theme.chipBorder
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 16
                        horizontalAlignment: Text.AlignHCenter
                        text: Tr.t(chip.modelData.label)
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: chip.chosen ? "white" : Theme.textSecondary
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        objectName: chip.objectName + "_tap"
                        anchors.fill: parent
                        onClicked: root.align = chip.modelData.value
                    }
                }
            }
        }

        QORVElevatedButton {
            objectName: "printConfigSheet_confirm"
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: "configPrint_confirm"
            color: Theme.appPrimaryColor
            onPressed: {
                const detail = root.editor.confirmAt(root.index, root.align, root.bold, sizeModel.text,
                                                     contentModel.text)
                root.confirmed(detail)
                root.close(detail)
            }
        }
        Item {
            Layout.preferredHeight: 8
        }
    }
}
