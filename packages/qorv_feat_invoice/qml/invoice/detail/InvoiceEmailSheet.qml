pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// "Nhập địa chỉ email (*)": the chosen addresses as chips (each with its delete mark) followed
// by the address field, which takes the focus; Enter makes the typed address a chip. "Hủy"
// closes the sheet, "Gửi" sends the invoice to every chip. What was chosen and typed stays for
// the next opening, of any invoice. A dimmed spinner covers the sheet while the send runs.
QORVBottomSheet {
    id: root
    objectName: "invoiceEmailSheet"

    readonly property InvoicesDetailCtrl detail: root.controller as InvoicesDetailCtrl
    readonly property InvoiceEmailState state: root.detail ? root.detail.emailState : null

    isMiniSize: true
    isFitContent: true
    closeButton: Component { Item {} }

    ColumnLayout {
        width: parent ? parent.width : 360
        spacing: 12

        Rectangle {
            objectName: "invoiceEmailSheet_box"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            implicitHeight: chips.implicitHeight + 16
            radius: 8
            color: Theme.fieldSurface

            MouseArea {
                anchors.fill: parent
                onClicked: field.editor.forceActiveFocus()
            }
            Flow {
                id: chips
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 6
                Repeater {
                    model: root.state ? root.state.listResult : []
                    delegate: Rectangle {
                        id: chip
                        required property int index
                        required property string modelData
                        objectName: "invoiceEmailSheet_chip_" + index
                        implicitWidth: chipRow.implicitWidth + 16
                        implicitHeight: 30
                        radius: 15
                        color: "white"
                        border.color: Theme.border
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 4
                            Text {
                                objectName: "invoiceEmailSheet_chip_" + chip.index + "_text"
                                anchors.verticalCenter: parent.verticalCenter
                                text: chip.modelData
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                            Item {
                                objectName: "invoiceEmailSheet_chip_" + chip.index + "_delete"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 18
                                height: 18
                                QORVIcon {
                                    anchors.centerIn: parent
                                    source: Qt.resolvedUrl("icons/close.svg")
                                    color: Theme.textSecondary
                                    size: 14
                                }
                                MouseArea {
                                    objectName: "invoiceEmailSheet_chip_" + chip.index + "_delete_tap"
                                    anchors.fill: parent
                                    onClicked: root.state.removeAt(chip.index)
                                }
                            }
                        }
                    }
                }
                QORVTextInput {
                    id: field
                    objectName: "invoiceEmailSheet_field"
                    width: Math.max(160, chips.width / 2)
                    height: 30
                    hint: "invoice_inputEmail"
                    fillColor: Theme.fieldSurface
                    borderColor: "transparent"
                    text: root.state ? root.state.emailText : ""
                    onEdited: (text) => root.state.emailText = text
                    Connections {
                        target: field.editor
                        function onAccepted() {
                            root.detail.addEmail(root.state.emailText)
                            field.editor.forceActiveFocus()
                        }
                    }
                }
            }
        }

        QORVBackConfirmButton {
            objectName: "invoiceEmailSheet_buttons"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            skipText: "label_cancel"
            applyText: "invoice_send"
            skipCloses: false
            onSkip: root.detail.closeEmailSheet()
            onApply: root.detail.sendEmails()
        }
    }

    Rectangle {
        objectName: "invoiceEmailSheet_sending"
        anchors.fill: parent
        visible: root.state !== null && root.state.isLoadingEmail
        color: Theme.scrimLight
        MouseArea {
            anchors.fill: parent
        }
        QQC2.BusyIndicator {
            anchors.centerIn: parent
            width: 24
            height: 24
            padding: 0
            running: parent.visible
        }
    }
}
