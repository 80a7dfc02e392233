pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The login form. The fields are checked only when the login starts (by the controller); while a
// user is remembered its name shows as text and only the password is asked. The bindings bear a
// controller that is gone: opening "/login" over a login page replaces the old page's controller
// before the old page leaves.
Column {
    id: root
    objectName: "loginForm"
    required property LoginCtrl controller
    spacing: LoginDimens.fieldSpacing

    AccountField {
        id: userField
        objectName: "loginUserName"
        visible: !(root.controller?.hasSavedUser ?? false)
        width: parent.width
        value: root.controller?.userName ?? ""
        error: root.controller?.userNameError ?? ""
        label: "login_account"
        hint: "login_account"
        required: true
        icon: Qt.resolvedUrl("../images/ic_person.svg")
        keyboard: QORVInputTextModel.Email
        onValueEdited: (text) => root.controller.userName = text
        onNextRequested: passwordField.focusField()
    }
    Text {
        objectName: "loginSavedUser"
        visible: root.controller?.hasSavedUser ?? false
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.controller?.userName ?? ""
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.textHeading
        font.family: Theme.fontFamily
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    AccountField {
        id: passwordField
        objectName: "loginPassword"
        width: parent.width
        value: root.controller?.password ?? ""
        error: root.controller?.passwordError ?? ""
        label: "login_password"
        hint: "login_password"
        required: true
        icon: Qt.resolvedUrl("../images/ic_lock.svg")
        kind: 10
        password: true
        last: true
        onValueEdited: (text) => root.controller.password = text
        onSubmitted: root.controller.loginPressed()
    }
    Text {
        objectName: "loginForgotPassword"
        anchors.right: parent.right
        // In line with the fields' border, which the fields draw 8 pixels in from their sides.
        anchors.rightMargin: 8
        text: Tr.t("account_forgotPass") + "?"
        color: Theme.appPrimaryColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: Router.push("/forgot_password")
        }
    }
    QORVElevatedButton {
        objectName: "loginButton"
        x: 8 // in line with the fields, whose frames sit 8 inside
        width: parent.width - 16
        height: 48
        text: "login_loginBtn"
        isLoading: root.controller?.isLoading ?? false
        onPressed: root.controller.loginPressed()
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        Text {
            text: Tr.t("login_noAccount")
            color: Theme.textBody
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Text {
            objectName: "loginRegister"
            text: Tr.t("login_register")
            color: Theme.appPrimaryColor
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: Router.push("/register")
            }
        }
    }
    Text {
        objectName: "loginChangeUser"
        visible: root.controller?.hasSavedUser ?? false
        anchors.horizontalCenter: parent.horizontalCenter
        text: Tr.t("login_loginChangeUser")
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            cursorShape: Qt.PointingHandCursor
            onClicked: if (TapGuard.accept("loginChangeUser")) root.controller.changeUser()
        }
    }
}
