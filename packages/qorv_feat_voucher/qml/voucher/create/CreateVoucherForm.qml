import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The simple-voucher form's body, scrolling: a white ticket holding the code, the name, the kind
// ("Theo phần trăm (%)" or "Theo giá tiền") and its value, the validity ("Từ ngày: …",
// "Đến ngày: …") and the status. The messages under the inputs and the dates are the
// controller's, set when saving.
Flickable {
    id: root
    objectName: "createVoucherForm"

    required property CreateVoucherCtrl form

    clip: true
    contentHeight: ticket.height + 24
    boundsBehavior: Flickable.StopAtBounds

    component Title: Text {
        Layout.fillWidth: true
        color: Theme.textOnSurface
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }

    DolDurmaClipper {
        id: ticket
        x: 12
        y: 12
        width: root.width - 24
        height: fields.implicitHeight + 48
        notchDiameter: 30
        color: Theme.dialogColor

        ColumnLayout {
            id: fields
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 12

            PromoTextField {
                id: code
                objectName: "createVoucher_code"
                Layout.fillWidth: true
                label: "voucher_idVoucher"
                hint: "voucher_hintIdVoucher"
                required: true
                value: root.form.codeText
                externalError: root.form.codeError
                onValueEdited: (text) => root.form.setCode(text)
            }
            PromoTextField {
                id: name
                objectName: "createVoucher_name"
                Layout.fillWidth: true
                label: "voucher_nameVoucher"
                hint: "voucher_hintNameVoucher"
                required: true
                value: root.form.nameText
                externalError: root.form.nameError
                onValueEdited: (text) => root.form.setName(text)
            }
            Title {
                text: Tr.t("voucher_voucherApplyAccording")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: root.form.kindOptions
                    delegate: QORVRadioButton {
                        id: kind
                        required property var modelData
                        objectName: "createVoucher_kind" + kind.modelData.key
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: kind.modelData.label
                        selected: root.form.discountKind === kind.modelData.key
                        onTap: {
                            root.form.chooseKind(kind.modelData.key)
                            value.show(root.form.valueText)
                        }
                    }
                }
            }
            PromoTextField {
                id: value
                objectName: "createVoucher_value"
                Layout.fillWidth: true
                readonly property bool percent: root.form.discountKind === 0
                label: value.percent ? "voucher_inputPercenVoucher" : "voucher_inputValueVoucher"
                hint: value.percent ? "voucher_hintPercentVoucher" : "voucher_hintValueVoucher"
                required: true
                number: true
                value: root.form.valueText
                externalError: root.form.valueError
                onValueEdited: (text) => {
                    const shown = root.form.setValueText(text)
                    if (shown !== text)
                        value.show(shown)
                }
            }
            Title {
                text: Tr.t("voucher_timeApply")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                QORVButtonBorder {
                    objectName: "createVoucher_fromDate"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 40
                    text: Tr.t("voucher_fromDate") + root.form.fromDateText
                    textColor: Theme.appPrimaryColor
                    borderColor: Theme.border
                    onTap: root.form.selectDateFromDate()
                }
                QORVButtonBorder {
                    objectName: "createVoucher_toDate"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 40
                    text: Tr.t("voucher_toDate") + root.form.toDateText
                    textColor: Theme.appPrimaryColor
                    borderColor: root.form.dateError !== "" ? Theme.error : Theme.border
                    onTap: root.form.selectDateToDate()
                }
            }
            Text {
                objectName: "createVoucher_dateError"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.form.dateError
                wrapMode: Text.Wrap
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            Title {
                text: Tr.t("voucher_statusActive")
            }
            GridLayout {
                Layout.fillWidth: true
                // A new voucher: two options side by side; an existing one: four, one under the other.
                columns: root.form.isEdit ? 1 : 2
                columnSpacing: 8
                rowSpacing: 0
                Repeater {
                    model: root.form.statusOptions
                    delegate: QORVRadioButton {
                        id: status
                        required property var modelData
                        objectName: "createVoucher_status" + status.modelData.key
                        Layout.fillWidth: true
                        label: status.modelData.label
                        selected: root.form.status === status.modelData.key
                        onTap: root.form.chooseStatus(status.modelData.key)
                    }
                }
            }
        }
    }
}
