pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The reservation form: status (when editing), customer name, phone, time, people and note, then
// the confirm button. Read-only, without the button and the time picker, once the reservation is
// no longer waiting.
Item {
    id: root
    objectName: "reservationForm"

    required property ReservationCtrl controller

    QQC2.ScrollView {
        id: scroll
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: confirm.visible ? confirm.top : parent.bottom
        anchors.bottomMargin: 8
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 12

            component FieldLabel: RowLayout {
                id: label
                property string key
                property bool mandatory: false
                Layout.fillWidth: true
                spacing: 2
                Text {
                    text: Tr.t(label.key)
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Theme.textDefault
                }
                Text {
                    visible: label.mandatory
                    text: "*"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.error
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            component ErrorText: Text {
                property string message
                visible: message.length > 0
                text: message
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.errorSoft
            }
            component Field: QORVTextInput {
                Layout.fillWidth: true
                autofocus: false
                readOnly: !root.controller.isEditable
            }

            RowLayout {
                visible: root.controller.isUpdate
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: Tr.t("bills_status")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.textDefault
                }
                ReservationStatusTag {
                    controller: root.controller
                    status: root.controller.statusUpdate
                }
            }

            FieldLabel {
                key: "reservation_customerName"
                mandatory: true
            }
            Field {
                objectName: "reservationForm_name"
                hint: "reservation_hintCusName"
                text: root.controller.customerName
                onEdited: text => root.controller.customerName = text
            }
            ErrorText {
                objectName: "reservationForm_nameError"
                message: root.controller.nameError
            }

            FieldLabel {
                key: "reservation_phoneCustomer"
                mandatory: true
            }
            Field {
                objectName: "reservationForm_phone"
                hint: "reservation_hintCusPhone"
                text: root.controller.customerPhone
                editor.inputMethodHints: Qt.ImhDigitsOnly
                editor.validator: RegularExpressionValidator {
                    regularExpression: /[0-9]{0,15}/
                }
                onEdited: text => root.controller.customerPhone = text
            }
            ErrorText {
                objectName: "reservationForm_phoneError"
                message: root.controller.phoneError
            }

            FieldLabel {
                key: "reservation_timeReservationTitle"
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 36
                Text {
                    objectName: "reservationForm_timeText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.controller.timeText
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.textDefault
                }
                MouseArea {
                    objectName: "reservationForm_time"
                    anchors.fill: parent
                    enabled: root.controller.isEditable
                    onClicked: picker.openAt()
                }
            }
            QORVDivider {
                Layout.fillWidth: true
            }

            FieldLabel {
                key: "reservation_numberCustomer"
            }
            Field {
                objectName: "reservationForm_people"
                hint: "reservation_numberCustomerHint"
                text: root.controller.peopleCount
                editor.inputMethodHints: Qt.ImhDigitsOnly
                editor.validator: RegularExpressionValidator {
                    regularExpression: /[0-9,]{0,9}/
                }
                onEdited: text => root.controller.peopleCount = text
            }
            ErrorText {
                objectName: "reservationForm_peopleError"
                message: root.controller.peopleError
            }

            FieldLabel {
                key: "reservation_noteTitle"
            }
            Field {
                objectName: "reservationForm_note"
                hint: "reservation_noteHint"
                text: root.controller.note
                onEdited: text => root.controller.note = text
            }
        }
    }

    QORVElevatedButton {
        id: confirm
        objectName: "reservationForm_confirm"
        visible: root.controller.isEditable
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 48
        enabled: !root.controller.isLoading
        color: root.controller.isLoading ? Theme.textHint : Theme.buttonColor
        text: root.controller.isUpdate ? "reservation_update" : "reservation_reservationAction"
        onPressed: root.controller.submit()
    }

    ReservationTimePicker {
        id: picker
        controller: root.controller
    }
}
