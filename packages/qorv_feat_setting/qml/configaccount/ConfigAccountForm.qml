pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The e-invoice account form: the header naming the service in use and its portal (only with a
// stored portal URL), the card of the four fields and the footer note.
Column {
    id: root
    objectName: "configAccountForm"
    required property ConfigAccountCtl controller
    signal submitted()

    /// Shows the messages of the fields that break their rule.
    function validateFields() {
        account.validate()
        password.validate()
    }

    spacing: 12

    Column {
        objectName: "configAccount_header"
        visible: root.controller.storedUrl.length > 0
        width: root.width
        spacing: 4
        Text {
            width: parent.width
            text: Tr.t("configAccount_configAccountService", { service: Tr.t(root.controller.serviceLabel) }).trim()
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "configAccount_storedUrl"
            width: parent.width
            text: root.controller.storedUrl
            color: Theme.appPrimaryColor
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.underline: true
            wrapMode: Text.WrapAnywhere
            MouseArea {
                objectName: "configAccount_storedUrl_tap"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.controller.openStoredUrl()
            }
        }
    }

    QORVCardBase {
        width: root.width
        height: fields.implicitHeight + 16
        Column {
            id: fields
            x: 4
            y: 8
            width: parent.width - 8
            spacing: 4

            QORVInputWithLabel {
                id: service
                objectName: "configAccount_service"
                width: parent.width
                labelModel: QORVInputLabelModel { label: Tr.t("config_storeConfigInvoiceService") + " (*)" }
                textModel: QORVInputTextModel {
                    id: serviceModel
                    readOnly: true
                    trailing: dropDown
                }
                onTapped: root.controller.openServicePicker()
                Binding {
                    target: serviceModel
                    property: "text"
                    value: Tr.t(root.controller.serviceLabel)
                }
                Component {
                    id: dropDown
                    QORVIcon {
                        source: "qrc:/Qorv/Shared/qml/inputs/icons/arrow_drop_down.svg"
                        color: Theme.textHint
                    }
                }
            }
            QORVInputWithLabel {
                id: account
                objectName: "configAccount_account"
                width: parent.width
                labelModel: QORVInputLabelModel { label: "configAccount_account" }
                textModel: QORVInputTextModel {
                    id: accountModel
                    hintText: "configAccount_account"
                    prefixIcon: Qt.resolvedUrl("icons/person.svg")
                    iconNextInputAction: QORVInputTextModel.InputAction.Next
                    nextNode: password.input
                    readOnly: root.controller.isLoading
                    validator: (text) => Tr.t(root.controller.checkAccount(text))
                }
                onEdited: (text) => root.controller.editAccount(text)
                Binding {
                    target: accountModel
                    property: "text"
                    value: root.controller.account
                }
            }
            QORVInputWithLabel {
                id: password
                objectName: "configAccount_password"
                width: parent.width
                labelModel: QORVInputLabelModel { label: "configAccount_password" }
                textModel: QORVInputTextModel {
                    id: passwordModel
                    hintText: "configAccount_password"
                    prefixIcon: Qt.resolvedUrl("icons/key.svg")
                    isPassword: true
                    iconNextInputAction: QORVInputTextModel.InputAction.Done
                    readOnly: root.controller.isLoading
                    validator: (text) => Tr.t(root.controller.checkPassword(text))
                }
                onEdited: (text) => root.controller.editPassword(text)
                onSubmitted: root.submitted()
                Binding {
                    target: passwordModel
                    property: "text"
                    value: root.controller.password
                }
            }
            QORVInputWithLabel {
                id: url
                objectName: "configAccount_url"
                width: parent.width
                labelModel: QORVInputLabelModel { label: "configAccount_url" }
                textModel: QORVInputTextModel {
                    id: urlModel
                    hintText: "configAccount_urlInput"
                    prefixIcon: Qt.resolvedUrl("icons/link.svg")
                    textInputType: QORVInputTextModel.KeyboardType.Url
                    readOnly: root.controller.urlReadOnly
                    iconNextInputAction: QORVInputTextModel.InputAction.Done
                }
                onEdited: (text) => root.controller.editUrl(text)
                Binding {
                    target: urlModel
                    property: "text"
                    value: root.controller.url
                }
            }
        }
    }

    Text {
        objectName: "configAccount_footer"
        width: root.width
        textFormat: Text.StyledText
        text: Tr.t("configAccount_configAccountTitle") + " <font color=\"" + Theme.error + "\">" + Tr.t("configAccount_configAccountTitle2") + "</font>"
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
