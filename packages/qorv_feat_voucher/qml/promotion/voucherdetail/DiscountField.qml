import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The discount of a tier (kinds 100 and 200): a money field ("Phần trăm" in percent mode, "Giá
// tiền" in amount mode) with the "%" and "VND" buttons at its right, the current mode's in the
// primary colour. A mode button keeps the text on screen; the controller answers the text the
// field shows after an edit (a percent above 100 comes back as "100").
RowLayout {
    id: root

    required property VoucherDetailController form
    required property int tierIndex
    required property bool percentMode
    required property string discountText

    function validate(): bool {
        return field.validate()
    }

    spacing: 8

    component ModeButton: Rectangle {
        id: mode
        property string text
        property bool current: false
        signal pressed()
        implicitWidth: Math.max(44, modeText.implicitWidth + 16)
        implicitHeight: 32
        radius: 4
        color: mode.current ? Theme.appPrimaryColor : Theme.surfaceMuted
        Text {
            id: modeText
            anchors.centerIn: parent
            text: Tr.t(mode.text)
            color: mode.current ? "white" : Theme.textHint
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        MouseArea {
            anchors.fill: parent
            onClicked: mode.pressed()
        }
    }

    PromoTextField {
        id: field
        objectName: root.objectName + "_value"
        Layout.fillWidth: true
        label: "promotion_promotionDiscount"
        hint: root.percentMode ? "promotion_percent" : "promotion_price"
        required: true
        number: true
        value: root.discountText
        onValueEdited: (text) => {
            const shown = root.form.setDiscountText(root.tierIndex, text)
            if (shown !== text)
                field.show(shown)
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignBottom
        Layout.bottomMargin: 8
        RowLayout {
            spacing: 4
            ModeButton {
                objectName: root.objectName + "_percent"
                text: "promotion_percentSymbol"
                current: root.percentMode
                onPressed: root.form.setDiscountMode(root.tierIndex, true)
            }
            ModeButton {
                objectName: root.objectName + "_money"
                text: "promotion_moneySymbol"
                current: !root.percentMode
                onPressed: root.form.setDiscountMode(root.tierIndex, false)
            }
        }
    }
}
