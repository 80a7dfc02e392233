pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The account page of a password reset: back to the login, the logo, the help text, the account
// field (checked by the controller when sent) and Continue.
QQC2.ScrollView {
    id: root
    objectName: "forgotPasswordPage"
    required property ForgotPassCtrl controller

    contentWidth: availableWidth
    clip: true

    Column {
        x: (root.availableWidth - width) / 2
        width: Math.min(root.availableWidth - 32, 420)
        bottomPadding: 24
        spacing: 16

        BuildBackButton {}
        QORVLogo {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            objectName: "forgotPasswordHelp"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: Tr.t("account_inputUsername1") + " <font color=\"" + Theme.appPrimaryColor + "\" size=\"4\"><b>"
                  + Tr.t("account_account") + "</b></font> " + Tr.t("account_inputUsername3")
            color: Theme.textBody
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }
        AccountField {
            objectName: "forgotPasswordAccount"
            width: parent.width
            value: root.controller.account
            error: root.controller.accountError
            label: "account_account"
            hint: "account_account"
            required: true
            icon: Qt.resolvedUrl("../images/ic_person.svg")
            last: true
            onValueEdited: (text) => root.controller.account = text
            onSubmitted: root.controller.continuePressed()
        }
        QORVElevatedButton {
            objectName: "forgotPasswordContinue"
            x: 8 // in line with the fields, whose frames sit 8 inside
            width: parent.width - 16
            height: 48
            text: "account_continueFP"
            isLoading: root.controller.isLoading
            onPressed: root.controller.continuePressed()
        }
    }
}
