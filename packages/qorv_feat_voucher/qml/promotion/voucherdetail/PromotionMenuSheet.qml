import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// "Thao tác", the menu of a promotion's detail page: "Áp dụng" and, under a divider, "Xoá". Each
// row asks the form controller, which checks the permission first (a refusal leaves the menu open)
// and then closes the menu.
QORVBottomSheet {
    id: root
    objectName: "promotionMenuSheet"
    isMiniSize: true
    isFitContent: true

    readonly property VoucherDetailController form: root.controller as VoucherDetailController

    title: "label_menu"

    ColumnLayout {
        width: parent.width
        spacing: 0
        Repeater {
            model: [{ name: "apply", key: "promotion_apply", icon: "icons/person_check_icon.svg" },
                    { name: "delete", key: "promotion_delete", icon: "icons/red_delete_icon.svg" }]
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 0
                QORVDivider {
                    visible: entry.index > 0
                    Layout.fillWidth: true
                }
                QORVBaseOnAction {
                    objectName: "promotionMenu_" + entry.modelData.name
                    Layout.fillWidth: true
                    implicitHeight: 52
                    onTap: entry.modelData.name === "apply" ? root.form.menuApply() : root.form.menuDelete()
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 12
                        QORVIcon {
                            source: Qt.resolvedUrl(entry.modelData.icon)
                            color: entry.modelData.name === "delete" ? Theme.danger : Theme.appPrimaryColor
                            size: 24
                        }
                        Text {
                            objectName: "promotionMenu_" + entry.modelData.name + "_text"
                            Layout.fillWidth: true
                            text: Tr.t(entry.modelData.key)
                            color: entry.modelData.name === "delete" ? Theme.danger : Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                        }
                    }
                }
            }
        }
    }
}
