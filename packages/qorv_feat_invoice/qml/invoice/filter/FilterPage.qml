import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// "Bộ lọc" of the invoice list, as high as its content: "Chọn khoảng thời gian" with "Tùy chọn"
// (the presets), the from-date and to-date fields with the clear button (while both are set),
// then "Hủy" and "Áp dụng". The controller closes the sheet with the list's new query.
QORVBottomSheet {
    id: root
    objectName: "invoiceFilterPage"
    property FilterCtrl controller: null

    isMiniSize: true
    isFitContent: true

    ColumnLayout {
        width: parent ? parent.width : 360
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            Layout.topMargin: 8
            Text {
                Layout.fillWidth: true
                text: Tr.t("home_choiceTime")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
            }
            QORVBaseOnAction {
                objectName: "invoiceFilterPage_optional"
                implicitWidth: optional.implicitWidth + 16
                implicitHeight: 32
                onTap: root.controller.onOptional()
                Text {
                    id: optional
                    anchors.centerIn: parent
                    text: Tr.t("home_optional")
                    color: Theme.appPrimaryColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            spacing: 8
            InvoiceDateField {
                objectName: "invoiceFilterPage_from"
                Layout.fillWidth: true
                label: "filterInvoice_fromDateText"
                value: root.controller ? root.controller.fromDateStr : ""
                onTap: root.controller.onPickFrom()
            }
            InvoiceDateField {
                objectName: "invoiceFilterPage_to"
                Layout.fillWidth: true
                label: "filterInvoice_toDateText"
                value: root.controller ? root.controller.toDateStr : ""
                onTap: root.controller.onPickTo()
            }
            Item {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 6
                QORVIconButton {
                    objectName: "invoiceFilterPage_clear"
                    anchors.centerIn: parent
                    visible: root.controller !== null && root.controller.hasChanges
                    glyph: "close"
                    color: Theme.textSecondary
                    onTap: root.controller.onClear()
                }
            }
        }
        QORVBackConfirmButton {
            objectName: "invoiceFilterPage_buttons"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            skipText: "label_cancel"
            applyText: "filterInvoice_applyText"
            skipCloses: false
            onSkip: root.controller.onCancel()
            onApply: root.controller.onApply()
        }
    }
}
