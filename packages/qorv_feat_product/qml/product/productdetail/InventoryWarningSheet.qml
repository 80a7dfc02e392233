import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// "Theo dõi hàng tồn kho": what tracking the stock does, that it cannot be undone, the
// do-not-show-again tick (ticked when it opens), "Quay lại" (tracking stays off) and
// "Vẫn sử dụng" (tracking on, the tick kept).
QORVBottomSheet {
    id: root
    objectName: "inventoryWarningSheet"
    isMiniSize: true
    isFitContent: true

    readonly property ProductDetailCtrlImp form: root.controller as ProductDetailCtrlImp

    ColumnLayout {
        width: parent.width
        spacing: 12
        Item {
            implicitHeight: 4
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10
            QORVIcon {
                Layout.alignment: Qt.AlignTop
                source: Qt.resolvedUrl("icons/done_all.svg")
                color: Theme.success
                size: 22
            }
            Text {
                objectName: "inventoryWarning_minus"
                Layout.fillWidth: true
                text: Tr.t("productDetail_notificationMinus")
                wrapMode: Text.WordWrap
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10
            QORVIcon {
                Layout.alignment: Qt.AlignTop
                source: Qt.resolvedUrl("icons/done_all.svg")
                color: Theme.success
                size: 22
            }
            Text {
                objectName: "inventoryWarning_warning"
                Layout.fillWidth: true
                text: Tr.t("productDetail_notificationWarning")
                wrapMode: Text.WordWrap
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10
            QORVIcon {
                Layout.alignment: Qt.AlignTop
                glyph: "warning"
                color: Theme.warning
                size: 22
            }
            Text {
                objectName: "inventoryWarning_cannotTurnBack"
                Layout.fillWidth: true
                textFormat: Text.StyledText
                text: "<font color=\"" + Theme.warning + "\">" + Tr.t("productDetail_cannotTurnBack").toUpperCase()
                      + "</font> " + Tr.t("productDetail_inventoryManagement")
                wrapMode: Text.WordWrap
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            QQC2.CheckBox {
                objectName: "inventoryWarning_doNotShow"
                checked: root.form !== null && root.form.doNotShowAgain
                onToggled: root.form.doNotShowAgain = checked
            }
            Text {
                text: Tr.t("productDetail_doNotShowNotification")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            spacing: 12
            QORVElevatedButton {
                objectName: "inventoryWarning_back"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 44
                text: "productDetail_backButton"
                color: "white"
                textColor: Theme.appPrimaryColor
                isBorder: true
                onPressed: root.form.cancelInventoryWarning()
            }
            QORVElevatedButton {
                objectName: "inventoryWarning_stillUse"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 44
                text: "productDetail_stillUse"
                color: Theme.appPrimaryColor
                onPressed: root.form.confirmInventoryWarning()
            }
        }
    }
}
