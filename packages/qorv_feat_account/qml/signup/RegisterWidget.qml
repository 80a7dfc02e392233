pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The sign-up form in a scrolling view: the title row on a tablet-sized screen, the five fields
// (checked by the controller when the form is sent) and the sign-up button.
QQC2.ScrollView {
    id: root
    objectName: "registerWidget"
    required property RegisterCtrl controller
    property bool showTitle: false

    contentWidth: availableWidth
    clip: true

    Column {
        id: form
        x: (root.availableWidth - width) / 2
        width: Math.min(root.availableWidth - 32, 460)
        topPadding: 8
        bottomPadding: 24
        spacing: LoginDimens.fieldSpacing

        Item {
            visible: root.showTitle
            width: parent.width
            height: 56
            BuildBackButton {}
            Text {
                objectName: "registerTitle"
                anchors.centerIn: parent
                text: Tr.t("login_registerTitle")
                color: Theme.textHeading
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.weight: Font.Bold
            }
        }
        AccountField {
            id: fullName
            objectName: "registerFullName"
            width: parent.width
            value: root.controller.fullName
            error: root.controller.errors.fullName ?? ""
            label: "login_userName"
            hint: "login_hintUserName"
            required: true
            icon: Qt.resolvedUrl("../images/ic_person.svg")
            onValueEdited: (text) => root.controller.fullName = text
            onNextRequested: storeName.focusField()
        }
        AccountField {
            id: storeName
            objectName: "registerStoreName"
            width: parent.width
            value: root.controller.storeName
            error: root.controller.errors.storeName ?? ""
            label: "login_storeName"
            hint: "login_hintStoreName"
            required: true
            icon: Qt.resolvedUrl("../images/ic_store.svg")
            onValueEdited: (text) => root.controller.storeName = text
            onNextRequested: taxCode.focusField()
        }
        AccountField {
            id: taxCode
            objectName: "registerTaxCode"
            width: parent.width
            value: root.controller.taxCode
            error: root.controller.errors.taxCode ?? ""
            label: "login_taxCode"
            hint: "login_hintTaxCode"
            icon: Qt.resolvedUrl("../images/ic_info.svg")
            kind: 2
            keyboard: QORVInputTextModel.Number
            onValueEdited: (text) => root.controller.taxCode = text
            onNextRequested: email.focusField()
        }
        AccountField {
            id: email
            objectName: "registerEmail"
            width: parent.width
            value: root.controller.email
            error: root.controller.errors.email ?? ""
            label: "login_email"
            hint: "login_hintEmail"
            icon: Qt.resolvedUrl("../images/ic_email.svg")
            kind: 9
            keyboard: QORVInputTextModel.Email
            onValueEdited: (text) => root.controller.email = text
            onNextRequested: phone.focusField()
        }
        AccountField {
            id: phone
            objectName: "registerPhone"
            width: parent.width
            value: root.controller.phone
            error: root.controller.errors.phone ?? ""
            label: "login_phone"
            hint: "login_hintPhone"
            required: true
            icon: Qt.resolvedUrl("../images/ic_phone.svg")
            kind: 8
            keyboard: QORVInputTextModel.Phone
            last: true
            onValueEdited: (text) => root.controller.phone = text
            onSubmitted: root.controller.registerPressed()
        }
        Item {
            width: 1
            height: 4
        }
        QORVElevatedButton {
            objectName: "registerButton"
            x: 8 // in line with the fields, whose frames sit 8 inside
            width: parent.width - 16
            height: 48
            text: "login_register"
            isLoading: root.controller.isLoading
            onPressed: root.controller.registerPressed()
        }
    }
}
