pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.ReceiptPayment

// The receipt-and-payment form with its own app bar: the amount (on the keypad), the business
// type, the note and the day, then "Tạo" or "Cập nhật"; the app bar's bin deletes an entry
// with an id. A linked entry shows its amount and note read-only, without the save button. The
// wide pane before any entry is handed over shows only its hint. The phone's page holds it;
// the wide cash-book page sets `ctrl` to the registered form controller.
FocusScope {
    id: root
    objectName: "receiptPaymentForm"
    property CreateReceiptPaymentCtrl ctrl: null

    readonly property bool ready: root.ctrl !== null
    readonly property bool emptyState: root.ready && root.ctrl.showEmptyState

    focus: true
    implicitWidth: 390
    implicitHeight: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "receiptPaymentForm_appBar"
            Layout.fillWidth: true
            title: root.ready ? root.ctrl.title : ""
            backButton: root.ready && !root.ctrl.isTabletLayout
            Item {
                objectName: "receiptPaymentForm_delete"
                visible: root.ready && root.ctrl.showDelete
                implicitWidth: 44
                implicitHeight: 40
                Rectangle {
                    anchors.centerIn: parent
                    width: 35
                    height: 35
                    radius: 17.5
                    color: Theme.cardThemeColor
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/delete.svg")
                        color: Theme.error
                        size: 20
                    }
                }
                MouseArea {
                    objectName: "receiptPaymentForm_delete_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.ctrl.askDelete()
                    }
                }
            }
        }

        // The wide pane before the list hands it an entry.
        Item {
            objectName: "receiptPaymentForm_empty"
            visible: root.emptyState
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                objectName: "receiptPaymentForm_emptyText"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Tr.t("receiptPayment_emptyText")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge.size
                font.weight: Font.Bold
            }
        }

        Flickable {
            objectName: "receiptPaymentForm_scroll"
            visible: root.ready && !root.emptyState
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: card.height + 16
            boundsBehavior: Flickable.StopAtBounds

            QORVCardBase {
                id: card
                x: 8
                y: 8
                width: parent.width - 16
                height: form.implicitHeight + 24
                getShadow: false
                colorBorder: Theme.border

                ColumnLayout {
                    id: form
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 16

                    QORVInputNumber {
                        id: amountInput
                        objectName: "receiptPaymentForm_amount"
                        Layout.fillWidth: true
                        keypadHost: root.ready && !root.ctrl.isLinked ? keypad : null
                        model: QORVInputNumberModel {
                            label: "receiptPayment_labelAmount"
                            hintText: "0.000"
                            notifier: root.ready ? root.ctrl.amountField : null
                            isValidate: true
                            lastDecimal: root.ready ? root.ctrl.amountDecimals : 0
                            textModel: QORVInputTextModel {
                                readOnly: root.ready && root.ctrl.isLinked
                                border: ({ radius: 8, width: 1, color: Theme.border })
                                contentPadding: ({ horizontal: 12, vertical: 12 })
                                validator: (text) => root.ready ? root.ctrl.amountError : ""
                            }
                        }
                    }

                    // The business type: its name or "Chọn phân loại", and the arrow.
                    ColumnLayout {
                        objectName: "receiptPaymentForm_type"
                        Layout.fillWidth: true
                        // In line with the inputs' labels and borders.
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        spacing: 4
                        Text {
                            text: Tr.t("receiptPayment_type")
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium.size
                            font.weight: Font.Bold
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 40
                            RowLayout {
                                anchors.fill: parent
                                spacing: 8
                                Text {
                                    objectName: "receiptPaymentForm_typeName"
                                    readonly property bool chosen: root.ready && root.ctrl.businessTypeName !== ""
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    text: chosen ? root.ctrl.businessTypeName : Tr.t("receiptPayment_pickType")
                                    color: chosen ? Theme.textPrimary : Theme.textHint
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.bodyLarge.size
                                }
                                QORVIcon {
                                    glyph: "chevron_right"
                                    color: Theme.iconColor
                                    size: 20
                                }
                            }
                            MouseArea {
                                objectName: "receiptPaymentForm_type_tap"
                                anchors.fill: parent
                                onClicked: root.ctrl.pickBusinessType()
                            }
                        }
                        QORVDivider {
                            Layout.fillWidth: true
                        }
                    }

                    QORVInputWithLabel {
                        id: noteInput
                        objectName: "receiptPaymentForm_note"
                        Layout.fillWidth: true
                        textModel: QORVInputTextModel {
                            id: noteModel
                            hintText: Tr.t("receiptPayment_hintNote")
                            maxLines: 1
                            readOnly: root.ready && root.ctrl.isLinked
                            border: ({ radius: 8, width: 1, color: Theme.border })
                            contentPadding: ({ horizontal: 12, vertical: 12 })
                        }
                        labelModel: QORVInputLabelModel {
                            label: "receiptPayment_note"
                        }
                        onEdited: (text) => root.ctrl.noteText = text
                    }

                    // The day: "Ngày tạo:" and the day, the pen to change it.
                    Item {
                        objectName: "receiptPaymentForm_date"
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        Layout.preferredHeight: 40
                        RowLayout {
                            anchors.fill: parent
                            spacing: 8
                            QORVIcon {
                                source: Qt.resolvedUrl("icons/calendar.svg")
                                color: Theme.appPrimaryColor
                                size: 20
                            }
                            Text {
                                text: Tr.t("receiptPayment_dateCreate")
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodyLarge.size
                                font.weight: Font.Bold
                            }
                            Text {
                                objectName: "receiptPaymentForm_dateText"
                                Layout.fillWidth: true
                                text: root.ready ? root.ctrl.dateText : ""
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodyLarge.size
                            }
                            QORVIcon {
                                source: Qt.resolvedUrl("icons/edit.svg")
                                color: Theme.appPrimaryColor
                                size: 20
                            }
                        }
                        MouseArea {
                            objectName: "receiptPaymentForm_date_tap"
                            anchors.fill: parent
                            onClicked: {
                                if (TapGuard.accept(parent))
                                    root.ctrl.pickDate()
                            }
                        }
                    }
                }
            }
        }

        QORVElevatedButton {
            objectName: "receiptPaymentForm_save"
            visible: root.ready && !root.emptyState && !root.ctrl.isLinked && !keypad.shown
            Layout.fillWidth: true
            Layout.margins: 8
            Layout.preferredHeight: 48
            text: root.ready ? Tr.t(root.ctrl.buttonText) : ""
            isLoading: root.ready && root.ctrl.isSaving
            onPressed: root.ctrl.save()
        }
        KeypadHost {
            id: keypad
            objectName: "receiptPaymentForm_keypad"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
    }

    // The note follows the controller (a new entry, an entry handed over), edits go back to it.
    Connections {
        target: root.ctrl
        function onNoteTextChanged() {
            if (noteModel.text !== root.ctrl.noteText)
                noteModel.text = root.ctrl.noteText
        }
        function onAmountErrorChanged() {
            amountInput.validate()
        }
    }
    onCtrlChanged: if (root.ctrl) noteModel.text = root.ctrl.noteText
    Component.onCompleted: if (root.ctrl) noteModel.text = root.ctrl.noteText
}
