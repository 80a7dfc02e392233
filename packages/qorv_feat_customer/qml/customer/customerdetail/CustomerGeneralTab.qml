import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer

// The general page of the customer detail, two cards: the name, the type, the birthday and (for an
// existing customer) the card's balances; then the phone number, the address, the tax code with
// its company lookup, the identity-card number, the e-mail and the description. Offline every
// input is read-only and the type and birthday ignore taps.
Flickable {
    id: root
    objectName: "customerGeneralTab"
    required property CustomerDetailCtrl controller
    property bool wide: false
    readonly property bool readOnly: root.controller.formReadOnly

    // Shows every field's error (the form was checked).
    function validate() {
        for (const f of [nameField, phoneField, taxField, idField, emailField])
            f.validate()
    }

    contentHeight: column.implicitHeight + 24
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        QORVCardBase {
            Layout.fillWidth: true
            Layout.preferredHeight: first.implicitHeight + 24
            colorBorder: Theme.border
            getShadow: false

            ColumnLayout {
                id: first
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 12

                CustomerTextField {
                    id: nameField
                    objectName: "customerDetail_name"
                    Layout.fillWidth: true
                    label: "customerDetail_nameCustomer"
                    hint: "customerDetail_hintCusName"
                    required: true
                    noEmoji: true
                    readOnly: root.readOnly
                    rule: "name"
                    checker: root.controller
                    value: root.controller.name
                    onValueEdited: (text) => root.controller.name = text
                }

                // The type, level with the inputs (their 8-wide side insets).
                DropdownButtonHideUnderlineCustom {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    implicitHeight: typeColumn.implicitHeight
                    Column {
                        id: typeColumn
                        width: parent.width
                        spacing: 6
                        Row {
                            Text {
                                text: Tr.t("customerDetail_typeCustomer")
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodyMedium.size
                                font.weight: Font.Bold
                            }
                            Text {
                                text: " *"
                                color: Theme.error
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodyLarge.size
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: 48
                            radius: 8
                            color: root.wide ? "white" : Theme.surfaceMuted
                            border.width: root.wide ? 1 : 0
                            border.color: Theme.border
                            DropdownButtonCustom {
                                objectName: "customerDetail_type"
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 8
                                enabled: !root.readOnly
                                color: "white"
                                items: root.controller.typeChoices.map(t => ({ value: t, text: t }))
                                value: root.controller.typeCustomer
                                hint: "customerDetail_selectTypeCustomer"
                                onChanged: (v) => root.controller.typeCustomer = v
                            }
                        }
                    }
                }

                Item {
                    objectName: "customerDetail_birthday"
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    implicitHeight: birthdayColumn.implicitHeight + 8
                    Column {
                        id: birthdayColumn
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text {
                            text: Tr.t("customerDetail_birthday")
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium.size
                            font.weight: Font.Bold
                        }
                        Text {
                            objectName: "customerDetail_birthdayText"
                            text: root.controller.birthdayText
                            color: Theme.textHeading
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                        }
                    }
                    QORVIcon {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "chevron_right"
                        color: Theme.neutral
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !root.readOnly
                        onClicked: root.controller.pickBirthDay()
                    }
                }

                QORVDivider {
                    Layout.fillWidth: true
                    visible: root.controller.showBalances
                }
                QORVMultiInforLine {
                    objectName: "customerDetail_moneyBalance"
                    visible: root.controller.showBalances
                    Layout.fillWidth: true
                    padding: 4
                    label: "customerDetail_moneyBalance"
                    value: root.controller.moneyBalanceText
                }
                QORVMultiInforLine {
                    objectName: "customerDetail_pointBalance"
                    visible: root.controller.showBalances
                    Layout.fillWidth: true
                    padding: 4
                    label: "customerDetail_pointBalance"
                    value: root.controller.pointBalanceText
                }
            }
        }

        QORVCardBase {
            Layout.fillWidth: true
            Layout.preferredHeight: second.implicitHeight + 24
            colorBorder: Theme.border
            getShadow: false

            ColumnLayout {
                id: second
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 12

                CustomerTextField {
                    id: phoneField
                    objectName: "customerDetail_phone"
                    Layout.fillWidth: true
                    label: "customerDetail_phoneCustomer"
                    hint: "customerDetail_hintCusPhone"
                    inputCode: 8
                    maxLength: 14
                    keyboard: QORVInputTextModel.Phone
                    readOnly: root.readOnly
                    rule: "phone"
                    checker: root.controller
                    value: root.controller.phone
                    onValueEdited: (text) => root.controller.phone = text
                }
                CustomerTextField {
                    objectName: "customerDetail_address"
                    Layout.fillWidth: true
                    label: "customerDetail_addressCustomer"
                    hint: "customerDetail_hintCusAddress"
                    readOnly: root.readOnly
                    value: root.controller.address
                    onValueEdited: (text) => root.controller.address = text
                }
                // Two equal halves: the tax code, and its lookup level with the field.
                Item {
                    id: taxRow
                    Layout.fillWidth: true
                    implicitHeight: taxField.implicitHeight
                    readonly property real half: (taxRow.width - 12) / 2
                    CustomerTextField {
                        id: taxField
                        objectName: "customerDetail_taxCode"
                        width: taxRow.half
                        label: "customerDetail_taxCodeCustomer"
                        hint: "customerDetail_hintCusTaxCode"
                        inputCode: 2
                        maxLength: 14
                        keyboard: QORVInputTextModel.Number
                        readOnly: root.readOnly
                        rule: "taxCode"
                        checker: root.controller
                        value: root.controller.taxCode
                        onValueEdited: (text) => root.controller.taxCode = text
                    }
                    Rectangle {
                        objectName: "customerDetail_lookup"
                        readonly property bool active: root.controller.canLookupTaxCode && !root.readOnly
                        x: taxRow.half + 12
                        width: taxRow.half - 8
                        height: 48
                        // Level with the field under the tax code's label.
                        y: taxField.input.y
                        radius: 8
                        color: active ? Theme.appPrimaryColor : Theme.divider
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            QORVIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                source: "qrc:/Qorv/Customer/qml/customer/customerdetail/icons/sync.svg"
                                size: 20
                                color: parent.parent.active ? "white" : Theme.neutral
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Tr.t("customerDetail_getInforCustomer")
                                color: parent.parent.active ? "white" : Theme.neutral
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.weight: Font.Medium
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: parent.active
                            onClicked: root.controller.getInforCustomer()
                        }
                    }
                }
                CustomerTextField {
                    id: idField
                    objectName: "customerDetail_idNumber"
                    Layout.fillWidth: true
                    label: "customerDetail_idNumberCustomer"
                    hint: "customerDetail_hintCusCitizenID"
                    inputCode: 7
                    keyboard: QORVInputTextModel.Number
                    readOnly: root.readOnly
                    rule: "idNumber"
                    checker: root.controller
                    value: root.controller.idNumber
                    onValueEdited: (text) => root.controller.idNumber = text
                }
                CustomerTextField {
                    id: emailField
                    objectName: "customerDetail_email"
                    Layout.fillWidth: true
                    label: "customerDetail_emailCustomer"
                    hint: "customerDetail_hintCusEmail"
                    inputCode: 9
                    keyboard: QORVInputTextModel.Email
                    readOnly: root.readOnly
                    rule: "email"
                    checker: root.controller
                    value: root.controller.email
                    onValueEdited: (text) => root.controller.email = text
                }
                CustomerTextField {
                    objectName: "customerDetail_description"
                    Layout.fillWidth: true
                    label: "customerDetail_descCustomer"
                    hint: "customerDetail_hintCusDescription"
                    readOnly: root.readOnly
                    value: root.controller.description
                    onValueEdited: (text) => root.controller.description = text
                }
            }
        }
    }
}
