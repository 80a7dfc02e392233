pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// "Hình thức thanh toán": the three options as bordered boxes (the chosen one blue), the typed
// method's field while "Khác" is chosen, "Hủy" and "Đồng ý". The choice is the sheet's until
// "Đồng ý" hands it to the editor; the typed text is the editor's.
QORVBottomSheet {
    id: root
    objectName: "paymentMethodSheet"

    readonly property InvoicesEditCtrl editor: root.controller as InvoicesEditCtrl
    property int selection: editor ? editor.paymentMethodIndex : 0

    isMiniSize: true
    isFitContent: true
    closeButton: Component { Item {} }

    ColumnLayout {
        width: parent ? parent.width : 360
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 8
            Repeater {
                model: root.editor ? root.editor.paymentOptions : []
                delegate: Rectangle {
                    id: option
                    required property int index
                    required property string modelData
                    readonly property bool chosen: root.selection === index
                    objectName: "paymentMethodSheet_option_" + index
                    Layout.fillWidth: true
                    implicitHeight: 40
                    radius: 6
                    color: "white"
                    border.width: 1
                    border.color: chosen ? Theme.appPrimaryColor : Theme.border
                    Text {
                        anchors.centerIn: parent
                        text: Tr.t(option.modelData)
                        color: option.chosen ? Theme.appPrimaryColor : Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    MouseArea {
                        objectName: "paymentMethodSheet_option_" + option.index + "_tap"
                        anchors.fill: parent
                        onClicked: root.selection = option.index
                    }
                }
            }
        }

        ColumnLayout {
            visible: root.selection === 2
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 4
            Text {
                text: Tr.t("invoiceEdit_paymentMethod")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            QORVTextInput {
                objectName: "paymentMethodSheet_other"
                Layout.fillWidth: true
                autofocus: false
                text: root.editor ? root.editor.otherMethod : ""
                onEdited: (text) => root.editor.otherMethod = text
            }
        }

        QORVBackConfirmButton {
            objectName: "paymentMethodSheet_buttons"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            skipText: "label_cancel"
            applyText: "invoiceEdit_accept"
            skipCloses: false
            onSkip: root.close(undefined)
            onApply: {
                if (root.editor.choosePaymentMethod(root.selection))
                    root.close(undefined)
            }
        }
    }
}
