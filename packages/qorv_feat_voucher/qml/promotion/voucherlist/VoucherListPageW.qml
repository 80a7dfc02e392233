import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The promotion list on a tablet or desktop: two halves of equal width. The left one holds the
// list under "Quản lý voucher"; the right one, under the title of the panel mode, shows the hint
// "Bấm vào chương trình để xem chi tiết", the form of a new promotion, a promotion's detail or its
// edit form, rebuilt on every change of the mode.
Rectangle {
    id: root
    objectName: "voucherListPageW"
    required property VoucherListController controller

    color: Theme.scaffoldBackgroundColor

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 0
            QORVBackgroundAppBar {
                objectName: "voucherList_appBar"
                Layout.fillWidth: true
                title: "promotion_voucherManagement"
                backButton: false
            }
            VoucherListBody {
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: root.controller
            }
        }
        QORVVerticalDivider {
            Layout.fillHeight: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 0
            QORVBackgroundAppBar {
                objectName: "voucherList_paneAppBar"
                Layout.fillWidth: true
                title: root.controller.paneTitle
                backButton: false
            }
            VoucherPane {
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: root.controller
            }
        }
    }
}
