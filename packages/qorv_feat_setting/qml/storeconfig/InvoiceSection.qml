import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The invoice section: the e-invoice card (tax-authority code prefix, pattern, invoice type,
// device code, discount type) and the publishing-method card.
Column {
    id: root
    objectName: "invoiceSection"
    required property ConfigCtl controller
    spacing: 12
    width: parent ? parent.width : 360

    QORVCardBase {
        width: root.width
        height: invoice.implicitHeight
        Column {
            id: invoice
            width: parent.width
            Text {
                objectName: "invoiceSection_header"
                width: parent.width
                padding: 12
                text: Tr.t("config_eInvoice")
                color: Theme.appPrimaryColor
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
            }
            QORVDivider { width: parent.width }
            ConfigRow {
                rowObjectName: "configRow_taxAuthCodePrefix"
                titleKey: "config_taxAuthCodePrefix"
                value: root.controller.taxAuthCodePrefix
                note: "config_taxAuthCodePrefixHelp"
            }
            ConfigRow {
                rowObjectName: "configRow_pattern"
                titleKey: "config_filterSelectPattern"
                value: root.controller.patternString
                valueColor: Theme.warning
                note: "config_selectPatternNote"
                noteRequired: true
                onTap: root.controller.tapPattern()
            }
            ConfigRow {
                rowObjectName: "configRow_invoiceType"
                titleKey: "config_taxForm"
                value: Tr.t(root.controller.invoiceTypeLabel)
                note: "config_selectTaxConfigNote"
                onTap: root.controller.tapInvoiceType()
            }
            ConfigRow {
                rowObjectName: "configRow_deviceCode"
                titleKey: "config_deviceCode"
                value: root.controller.deviceCode
                note: "config_deviceInfoNote"
                noteRequired: true
                onTap: root.controller.tapDeviceCode()
            }
            ConfigRow {
                rowObjectName: "configRow_discountType"
                titleKey: "config_discountForm"
                value: Tr.t(root.controller.discountTypeLabel)
                showDivider: false
                onTap: root.controller.tapDiscountType()
            }
        }
    }
    QORVCardBase {
        width: root.width
        height: method.implicitHeight
        ConfigRow {
            id: method
            rowObjectName: "configRow_invoiceMethod"
            titleKey: "config_storeConfigPublishInvoiceType"
            value: Tr.t(root.controller.invoiceMethodLabel)
            showDivider: false
            onTap: root.controller.tapInvoiceMethod()
        }
    }
}
