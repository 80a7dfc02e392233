pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The password change form: the account line, the current, new and confirmation inputs (masked,
// no spaces, the next input on the keyboard's action, done on the last), the sign-out-others
// box, the note and the buttons. The rules are the controller's.
QQC2.ScrollView {
    id: root
    objectName: "changePasswordForm"

    required property ChangePasswordCtr controller
    property bool wide: false
    property real buttonWidth: 0
    readonly property bool busy: root.controller.isLoading || root.controller.isLoadingOverlay

    contentWidth: availableWidth

    // Every input shows its message, then the controller checks again and sends.
    function submit() {
        current.validate()
        fresh.validate()
        confirmation.validate()
        root.controller.onConfirm()
    }

    // The controller empties the form after a change: the inputs follow.
    Connections {
        target: root.controller
        function onFormChanged() {
            if (currentModel.text !== root.controller.currentPassword)
                currentModel.text = root.controller.currentPassword
            if (freshModel.text !== root.controller.newPassword)
                freshModel.text = root.controller.newPassword
            if (confirmationModel.text !== root.controller.confirmPassword)
                confirmationModel.text = root.controller.confirmPassword
        }
    }

    ColumnLayout {
        width: root.availableWidth
        spacing: 12

        Item { Layout.preferredHeight: 4 }

        Text {
            objectName: "changePassword_heading"
            visible: root.controller.changePasswordFromLogin
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 16
            text: Tr.t("Đổi mật khẩu")
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.appPrimaryColor
            horizontalAlignment: Text.AlignHCenter
        }

        QORVCardBase {
            objectName: "changePassword_inputs"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: inputs.implicitHeight + 24
            Column {
                id: inputs
                x: 0
                y: 12
                width: parent.width
                spacing: 8
                Text {
                    objectName: "changePassword_account"
                    x: 16
                    width: parent.width - 32
                    text: Tr.t("changePassword_account", { nameAccount: root.controller.accountName })
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                QORVInputWithLabel {
                    id: current
                    width: inputs.width
                    objectName: "changePassword_current"
                    labelModel: QORVInputLabelModel { label: "changePassword_currentPassword" }
                    textModel: QORVInputTextModel {
                        id: currentModel
                        hintText: "changePassword_currentPassword"
                        isPassword: true
                        inputFormatters: 10
                        prefixIcon: Qt.resolvedUrl("icons/key.svg")
                        iconNextInputAction: QORVInputTextModel.Next
                        nextNode: fresh.input.editor
                        validator: (text) => Tr.t(root.controller.validatePassword(text))
                    }
                    onEdited: (text) => root.controller.currentPassword = text
                }
                QORVInputWithLabel {
                    id: fresh
                    width: inputs.width
                    objectName: "changePassword_new"
                    labelModel: QORVInputLabelModel { label: "changePassword_newPassword" }
                    textModel: QORVInputTextModel {
                        id: freshModel
                        hintText: "changePassword_newPassword"
                        isPassword: true
                        inputFormatters: 10
                        prefixIcon: Qt.resolvedUrl("icons/key.svg")
                        iconNextInputAction: QORVInputTextModel.Next
                        nextNode: confirmation.input.editor
                        validator: (text) => Tr.t(root.controller.validatePassword(text))
                    }
                    onEdited: (text) => {
                        root.controller.newPassword = text
                        if (confirmationModel.text.length > 0)
                            confirmation.validate() // the confirmation compares with this one
                    }
                }
                QORVInputWithLabel {
                    id: confirmation
                    width: inputs.width
                    objectName: "changePassword_confirm"
                    labelModel: QORVInputLabelModel { label: "changePassword_confirmPassword" }
                    textModel: QORVInputTextModel {
                        id: confirmationModel
                        hintText: "changePassword_confirmPassword"
                        isPassword: true
                        inputFormatters: 10
                        prefixIcon: Qt.resolvedUrl("icons/key.svg")
                        iconNextInputAction: QORVInputTextModel.Done
                        validator: (text) => Tr.t(root.controller.validateConfirm(text, freshModel.text))
                    }
                    onEdited: (text) => root.controller.confirmPassword = text
                    onSubmitted: root.submit()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 12
            QQC2.CheckBox {
                objectName: "changePassword_logoutAll"
                checked: root.controller.isLogoutAll
                Material.accent: Theme.appPrimaryColor
                onToggled: root.controller.isLogoutAll = checked
            }
            Text {
                Layout.fillWidth: true
                text: Tr.t("changePassword_logoutAllOtherDevide")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.textPrimary
                wrapMode: Text.Wrap
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.controller.isLogoutAll = !root.controller.isLogoutAll
                }
            }
        }

        Column {
            objectName: "changePassword_note"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 6
            Text {
                width: parent.width
                text: Tr.t("changePassword_warningText")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.italic: true
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: Tr.t("changePassword_conditionText")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.danger
                wrapMode: Text.Wrap
                lineHeight: 1.15
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 16
            spacing: 12
            Item { Layout.fillWidth: true }
            QORVElevatedButton {
                objectName: "changePassword_cancel"
                visible: root.controller.changePasswordFromLogin
                Layout.preferredWidth: Math.max(implicitWidth, 120)
                text: "changePassword_cancel"
                color: Theme.danger
                isLoading: root.busy
                onPressed: root.controller.onCancel()
            }
            QORVElevatedButton {
                objectName: "changePassword_submit"
                Layout.preferredWidth: root.wide && root.buttonWidth > 0 && !root.controller.changePasswordFromLogin
                                       ? root.buttonWidth : Math.max(implicitWidth, 160)
                text: "Đổi mật khẩu"
                color: Theme.appPrimaryColor
                isLoading: root.busy
                onPressed: root.submit()
            }
        }
    }
}
