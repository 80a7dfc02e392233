pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The printer section: the print-template card (folded to its header) and the printer card.
Column {
    id: root
    objectName: "printerSection"
    required property ConfigCtl controller
    spacing: 12
    width: parent ? parent.width : 360

    QORVCardBase {
        width: root.width
        height: templates.implicitHeight
        Column {
            id: templates
            width: parent.width
            ConfigRow {
                rowObjectName: "configRow_printTemplates"
                titleKey: "config_printerSetting"
                titleSize: 16
                titleWeight: Font.Bold
                note: root.controller.isExpandPrinter ? "" : "config_printerSettingDescription"
                showDivider: root.controller.isExpandPrinter
                onTap: root.controller.toggleExpandPrinter()
            }
            Repeater {
                model: root.controller.isExpandPrinter ? root.controller.printTemplates : []
                delegate: ConfigRow {
                    id: template
                    required property var modelData
                    required property int index
                    width: templates.width
                    rowObjectName: "configRow_template_" + template.modelData.type
                    titleKey: template.modelData.titleKey
                    note: template.modelData.helpKey
                    showDivider: template.index < root.controller.printTemplates.length - 1
                    onTap: root.controller.tapTemplate(template.modelData.type)
                }
            }
        }
    }
    QORVCardBase {
        width: root.width
        height: printers.implicitHeight
        ConfigRow {
            id: printers
            rowObjectName: "configRow_printers"
            titleKey: "configPrint_printerSetting"
            titleSize: 16
            titleWeight: Font.Bold
            showDivider: false
            onTap: root.controller.tapPrinterCard()
        }
    }
}
