import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// "/voucher_create" and the right half of the tablet list: the simple-voucher form under "Tạo
// voucher" (a new voucher) or "Chi tiết voucher" (an existing one). On a phone the app bar has its
// back button and, for an existing voucher, the menu button; on a tablet or desktop no back button
// and the menu is a small floating button above the main button. The menu ("Thao tác") offers
// "Áp dụng" and "Xóa".
Rectangle {
    id: root
    objectName: "createVoucherPage"
    required property CreateVoucherCtrl controller
    property var routeEntry: null

    readonly property bool wide: root.controller.isTabletLayout

    function openMenu() {
        root.forceActiveFocus()
        menu.open()
    }

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        QORVBackgroundAppBar {
            objectName: "createVoucher_appBar"
            Layout.fillWidth: true
            title: root.controller.isEdit ? "voucher_voucherDetail" : "voucher_createVoucher"
            backButton: !root.wide
            QORVIconButton {
                objectName: "createVoucher_menu"
                visible: root.controller.isEdit && !root.wide
                source: Qt.resolvedUrl("icons/more_vert.svg")
                color: Theme.dialogColor
                onTap: root.openMenu()
            }
        }
        CreateVoucherForm {
            Layout.fillWidth: true
            Layout.fillHeight: true
            form: root.controller
        }
        QORVBackConfirmButton {
            objectName: "createVoucher_buttons"
            Layout.fillWidth: true
            isShowSkip: false
            applyText: root.controller.isEdit ? "voucher_update" : "voucher_save"
            onApply: root.controller.save()
        }
    }
    QQC2.RoundButton {
        objectName: "createVoucher_floatingMenu"
        visible: root.controller.isEdit && root.wide
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 72
        width: 40
        height: 40
        QQC2.ToolTip.visible: hovered
        QQC2.ToolTip.text: Tr.t("label_menu")
        icon.source: Qt.resolvedUrl("icons/more_vert.svg")
        icon.color: Theme.textOnSurface
        onClicked: root.openMenu()
    }
    QORVSheetPopup {
        id: menu
        objectName: "createVoucher_menuSheet"
        sheet: Component {
            QORVBottomSheet {
                title: "label_menu"
                isMiniSize: true
                maxWidth: AppConfig.isWinDevice ? AppConfig.viewSize.width / 3 : 0
                Column {
                    width: parent.width
                    QORVItemBottomSheet {
                        objectName: "createVoucher_apply"
                        width: parent.width
                        icon: Qt.resolvedUrl("icons/person_check.svg")
                        text: "voucher_apply"
                        onTap: root.controller.applyVoucher()
                    }
                    QORVDivider {
                        width: parent.width
                    }
                    QORVItemBottomSheet {
                        objectName: "createVoucher_delete"
                        width: parent.width
                        icon: Qt.resolvedUrl("icons/delete.svg")
                        color: Theme.error
                        text: "voucher_delete"
                        onTap: root.controller.deleteVoucher()
                    }
                }
            }
        }
    }
}
