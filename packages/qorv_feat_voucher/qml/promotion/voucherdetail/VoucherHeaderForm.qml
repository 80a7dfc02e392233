import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The head of the promotion form: the code and the name (both required), the status radios, the
// kind field and the kind's option (auto apply for kind 100, fixed gift quantity for kind 200).
ColumnLayout {
    id: root
    objectName: "voucherHeader"

    required property VoucherDetailController form

    // The form's check of the two required fields: shows their messages; false when one fails.
    function validate(): bool {
        const codeOk = code.validate()
        const nameOk = name.validate()
        return codeOk && nameOk
    }

    spacing: 12

    PromoTextField {
        id: code
        objectName: "voucherHeader_code"
        Layout.fillWidth: true
        label: "promotion_promotionCode"
        hint: "promotion_inputCode"
        required: true
        value: root.form.codeText
        externalError: root.form.codeError
        onValueEdited: (text) => root.form.codeText = text
        onNextRequested: name.input.forceActiveFocus()
    }
    PromoTextField {
        id: name
        objectName: "voucherHeader_name"
        Layout.fillWidth: true
        label: "promotion_promotionName"
        hint: "promotion_inputName"
        required: true
        nextAction: QORVInputTextModel.Done
        value: root.form.nameText
        externalError: root.form.nameError
        onValueEdited: (text) => root.form.nameText = text
    }
    Text {
        text: Tr.t("promotion_status")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium.size
        font.weight: Font.Bold
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        QORVRadioButton {
            objectName: "voucherHeader_active"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "promotion_active"
            selected: root.form.status === 1
            onTap: root.form.status = 1
        }
        QORVRadioButton {
            objectName: "voucherHeader_notActive"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "promotion_notActive"
            selected: root.form.status === 0
            onTap: root.form.status = 0
        }
    }
    QORVDivider {
        Layout.fillWidth: true
    }
    ChoiceField {
        objectName: "voucherHeader_type"
        Layout.fillWidth: true
        form: root.form
        label: "promotion_type"
        hint: "promotion_selectType"
        required: true
        value: root.form.typeText
        prepare: () => root.form.openTypeChoice()
    }
    CheckRow {
        objectName: "voucherHeader_autoApply"
        Layout.fillWidth: true
        visible: root.form.promotionType === 100
        text: "promotion_autoApply"
        checked: root.form.autoApply
        onToggled: root.form.autoApply = !root.form.autoApply
    }
    CheckRow {
        objectName: "voucherHeader_fixedQuantity"
        Layout.fillWidth: true
        visible: root.form.promotionType === 200
        text: "promotion_fixedQuantity"
        checked: root.form.fixedQuantity
        onToggled: root.form.fixedQuantity = !root.form.fixedQuantity
    }
}
