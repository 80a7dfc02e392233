pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer

// The point-and-money sheet of the customer detail: the picture of the change, the current points
// (subtracting and exchanging), the point and / or money inputs on their keypad, the note, and the
// confirm. The money of an exchange follows its points and cannot be typed; points taken off the
// card never exceed its balance. The close button closes it with nothing changed.
QORVBottomSheet {
    id: root
    objectName: "bottomSheetAmountPoint"
    noAppBar: true

    readonly property ChangePointController ctrl: root.controller
    readonly property real sideMargin: AppConfig.isTabletDevice ? 20 : 12

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: root.ctrl !== null

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: column.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column
                x: root.sideMargin
                y: 8
                width: parent.width - 2 * root.sideMargin
                spacing: 12

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    Item {
                        objectName: "changePoint_close"
                        anchors.right: parent.right
                        width: 40
                        height: 40
                        QORVIcon {
                            anchors.centerIn: parent
                            glyph: "close"
                            color: Theme.appPrimaryColor
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.ctrl.close()
                        }
                    }
                }
                Image {
                    objectName: "changePoint_picture"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: 96
                    source: root.ctrl ? root.ctrl.picture : ""
                    sourceSize: Qt.size(96, 96)
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "changePoint_currentPoint"
                    visible: root.ctrl !== null && root.ctrl.showCurrentPoint
                    Layout.alignment: Qt.AlignHCenter
                    text: Tr.t("customerDetail_amountNow") + (root.ctrl ? root.ctrl.pointBalanceText : "")
                    color: Theme.appPrimaryColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "changePoint_notice"
                    visible: root.ctrl !== null && root.ctrl.notice !== ""
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.ctrl ? root.ctrl.notice : ""
                    color: Theme.error
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    QORVInputNumber {
                        id: pointInput
                        objectName: "changePoint_point"
                        visible: root.ctrl !== null && root.ctrl.showPointInput
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        keypadHost: keypad
                        model: QORVInputNumberModel {
                            label: Tr.t("order_pointExchange")
                            notifier: root.ctrl ? root.ctrl.pointField : null
                            isValidate: true
                            textModel: QORVInputTextModel {
                                validator: (text) => root.ctrl ? root.ctrl.inputError("point", text) : ""
                            }
                            lastDecimal: 0
                            customMaxValue: root.ctrl && root.ctrl.maxPoint !== "" ? root.ctrl.maxPoint : undefined
                            autofocus: root.ctrl !== null && root.ctrl.showPointInput && root.ctrl.notice === ""
                        }
                        onTapped: root.ctrl.isPoint = true
                    }
                    QORVInputNumber {
                        id: moneyInput
                        objectName: "changePoint_money"
                        visible: root.ctrl !== null && root.ctrl.showMoneyInput
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        keypadHost: root.ctrl !== null && root.ctrl.moneyReadOnly ? null : keypad
                        model: QORVInputNumberModel {
                            label: Tr.t("customerDetail_amount")
                            notifier: root.ctrl ? root.ctrl.moneyField : null
                            isValidate: true
                            textModel: QORVInputTextModel {
                                readOnly: root.ctrl !== null && root.ctrl.moneyReadOnly
                                validator: (text) => root.ctrl ? root.ctrl.inputError("money", text) : ""
                            }
                            lastDecimal: 0
                            autofocus: root.ctrl !== null && !root.ctrl.showPointInput
                        }
                        onTapped: root.ctrl.isPoint = false
                    }
                }
                QORVInputWithLabel {
                    objectName: "changePoint_note"
                    Layout.fillWidth: true
                    textModel: QORVInputTextModel {
                        id: noteModel
                        hintText: Tr.t("customerDetail_descCustomer")
                        maxLines: 1
                        border: ({ radius: 8, width: 1, color: Theme.border })
                        contentPadding: ({ horizontal: 12, vertical: 12 })
                    }
                    labelModel: QORVInputLabelModel {
                        label: "customerDetail_descCustomer"
                    }
                    onEdited: (text) => root.ctrl.note = text
                }
                // While the keypad shows, its done key confirms.
                QORVElevatedButton {
                    objectName: "changePoint_confirm"
                    visible: !keypad.shown && Qt.inputMethod.keyboardRectangle.height === 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Layout.topMargin: 4
                    text: "customer_confirmCustomer"
                    enabled: root.ctrl !== null && !root.ctrl.isSaving && root.ctrl.notice === ""
                    color: enabled ? Theme.appPrimaryColor : Theme.buttonDisabled
                    onPressed: root.ctrl.confirmBtn()
                }
            }
        }

        // The system keyboard takes the keypad's place: this hides it, so the keypad comes back.
        QORVElevatedButton {
            objectName: "changePoint_continue"
            visible: Qt.inputMethod.keyboardRectangle.height > 0
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: AppConfig.isTabletDevice ? root.width / 8 : root.width - 24
            Layout.preferredHeight: 44
            Layout.margins: 12
            text: "login_continueLogin"
            color: Theme.appPrimaryColor
            onPressed: Qt.inputMethod.hide()
        }
        KeypadHost {
            id: keypad
            objectName: "changePoint_keypad"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
    }

    Connections {
        target: root.ctrl
        function onValidationFailed() {
            if (pointInput.visible)
                pointInput.validate()
            if (moneyInput.visible)
                moneyInput.validate()
        }
    }
}
