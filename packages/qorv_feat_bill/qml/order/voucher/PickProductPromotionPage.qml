import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The gift-product picker of a gift promotion, in the order sheet: the offered products, each
// with its quantity box once chosen, the quantity chosen against the promotion's limit, then
// "Hủy" (closes without a result) and "Lưu" (hands the choice back). Its opener, the voucher
// page's gift picking, is the sheet's controller.
QORVBottomSheet {
    id: root
    objectName: "pickProductPromotionPage"
    property SelectProduct ctrl: null

    Component.onCompleted: root.ctrl = root.controller

    Loader {
        objectName: "pickProductPromotion_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            spacing: 0

            Text {
                objectName: "pickProductPromotion_limit"
                Layout.fillWidth: true
                Layout.margins: 8
                text: root.ctrl.limitCaption
                color: Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 13
                horizontalAlignment: Text.AlignRight
            }

            ListView {
                id: list
                objectName: "pickProductPromotion_list"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: root.ctrl
                delegate: PickProductPromotionRow {
                    width: list.width
                    controller: root.ctrl
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                spacing: 16
                QORVButtonBorder {
                    objectName: "pickProductPromotion_cancel"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    text: "bills_cancel"
                    fontSize: 16
                    fontWeight: Font.Medium
                    textColor: Theme.appPrimaryColor
                    borderColor: Theme.appPrimaryColor
                    onTap: root.ctrl.cancel()
                }
                QORVElevatedButton {
                    objectName: "pickProductPromotion_save"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    text: "voucher_save"
                    color: Theme.appPrimaryColor
                    onPressed: root.ctrl.passListSelected()
                }
            }
        }
    }
}
