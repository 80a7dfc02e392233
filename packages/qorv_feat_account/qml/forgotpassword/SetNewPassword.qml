pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The new-password page: back to the login, the title and its help line, the new password twice
// (checked by the controller when sent), Update, and the note that the login follows.
QQC2.ScrollView {
    id: root
    objectName: "setNewPassword"
    required property SetPassController controller

    contentWidth: availableWidth
    clip: true

    Column {
        x: (root.availableWidth - width) / 2
        width: Math.min(root.availableWidth - 32, 420)
        bottomPadding: 24
        spacing: 16

        BuildBackButton {}
        Text {
            objectName: "setNewPasswordTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("account_createNewPassWord")
            color: Theme.textHeading
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.weight: Font.Bold
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t("account_helpNewPass")
            color: Theme.textBody
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        AccountField {
            id: first
            objectName: "setNewPasswordFirst"
            width: parent.width
            value: root.controller.newPassword
            error: root.controller.newPasswordError
            label: "account_inputNewPass"
            hint: "account_inputNewPass"
            required: true
            icon: Qt.resolvedUrl("../images/ic_key.svg")
            kind: 10
            password: true
            onValueEdited: (text) => root.controller.newPassword = text
            onNextRequested: second.focusField()
        }
        AccountField {
            id: second
            objectName: "setNewPasswordSecond"
            width: parent.width
            value: root.controller.confirmPassword
            error: root.controller.confirmPasswordError
            label: "account_reInputNewPass"
            hint: "account_reInputNewPass"
            required: true
            icon: Qt.resolvedUrl("../images/ic_key.svg")
            kind: 10
            password: true
            last: true
            onValueEdited: (text) => root.controller.confirmPassword = text
            onSubmitted: root.controller.updatePressed()
        }
        QORVElevatedButton {
            objectName: "setNewPasswordUpdate"
            x: 8 // in line with the fields, whose frames sit 8 inside
            width: parent.width - 16
            height: 48
            text: "account_update"
            isLoading: root.controller.isLoading
            onPressed: root.controller.updatePressed()
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t("account_noteWhenCreateNewPass")
            color: Theme.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.italic: true
        }
    }
}
