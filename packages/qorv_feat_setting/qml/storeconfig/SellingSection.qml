import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The selling section: a header that folds and unfolds it, then the over-stock and buyer
// switches, the VAT reduction and its kind, the promotion switches and, for a gas business, the
// assignment of user accounts.
QORVCardBase {
    id: root
    objectName: "sellingSection"
    required property ConfigCtl controller
    width: parent ? parent.width : 360
    height: column.implicitHeight

    Column {
        id: column
        width: parent.width
        ConfigRow {
            rowObjectName: "configRow_selling"
            titleKey: "home_sell"
            titleSize: 18
            titleWeight: Font.Bold
            note: root.controller.isExpandSelling ? "" : "home_shell_help"
            showDivider: root.controller.isExpandSelling
            onTap: root.controller.toggleExpandSelling()
        }
        Column {
            objectName: "sellingSection_options"
            visible: root.controller.isExpandSelling
            width: parent.width
            QORVItemSwitch {
                objectName: "switch_overStock"
                width: parent.width
                title: "config_overStock"
                value: root.controller.isOverStock
                onToggled: (on) => root.controller.selectOverStockType(on)
            }
            QORVDivider { width: parent.width }
            QORVItemSwitch {
                objectName: "switch_showBuyer"
                width: parent.width
                title: "config_showBuyer"
                value: root.controller.isShowBuyer
                onToggled: (on) => root.controller.chooseShowBuyer(on)
            }
            QORVDivider { width: parent.width }
            ConfigRow {
                visible: root.controller.showDiscountVat
                rowObjectName: "configRow_discountVat"
                titleKey: "order_discountVatDetail"
                value: Tr.t(root.controller.discountVatLabel)
                onTap: root.controller.tapDiscountVat()
            }
            ConfigRow {
                visible: root.controller.showTaxReductionType
                rowObjectName: "configRow_taxReductionType"
                titleKey: "config_showReductionType"
                value: Tr.t(root.controller.taxReductionTypeLabel)
                onTap: root.controller.tapTaxReductionType()
            }
            QORVItemSwitch {
                objectName: "switch_voucherApply"
                width: parent.width
                title: "config_voucherApply"
                value: root.controller.isVoucherApply
                onToggled: (on) => root.controller.chooseVoucherApply(on)
            }
            Column {
                visible: root.controller.isVoucherApply
                width: parent.width
                QORVDivider { width: parent.width }
                QORVItemSwitch {
                    objectName: "switch_combineVoucherApply"
                    width: parent.width
                    title: "config_combineVoucherApply"
                    value: root.controller.isCombineVoucherApply
                    onToggled: (on) => root.controller.chooseCombineVoucherApply(on)
                }
            }
            Column {
                objectName: "sellingSection_gas"
                visible: root.controller.isGasBusiness
                width: parent.width
                QORVDivider { width: parent.width }
                Text {
                    width: parent.width
                    leftPadding: 8
                    topPadding: 8
                    text: Tr.t("config_defaultUserAssign")
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
                Row {
                    spacing: 16
                    leftPadding: 4
                    QORVRadioButton {
                        objectName: "radio_pillar"
                        label: "config_pillar"
                        selected: root.controller.defaultUser === 0
                        onTap: root.controller.selectDefaultUser(0)
                    }
                    QORVRadioButton {
                        objectName: "radio_faucet"
                        label: "config_faucet"
                        selected: root.controller.defaultUser === 1
                        onTap: root.controller.selectDefaultUser(1)
                    }
                }
            }
        }
    }
}
