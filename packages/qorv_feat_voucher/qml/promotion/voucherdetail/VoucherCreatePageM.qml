import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The promotion form on a phone: the app bar ("Thêm mới khuyến mại" or "Chi tiết khuyến mại")
// over the form. Every back request asks "Chưa lưu thay đổi, bạn chắc chắn muốn thoát?" first;
// nothing is saved or cleared on the way out.
FocusScope {
    id: root
    objectName: "voucherCreatePageM"
    required property VoucherDetailController controller

    focus: true

    QORVBackButton {
        objectName: "voucherCreate_backGuard"
        anchors.fill: parent
        focus: true
        content: "invoiceEdit_staffGetBackNoti"

        BaseGetWidget {
            anchors.fill: parent
            controller: root.controller
            loadingStyle: BaseGetWidget.LoadingStyle.None
            Rectangle {
                anchors.fill: parent
                color: Theme.scaffoldBackgroundColor
            }
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                QORVBackgroundAppBar {
                    objectName: "voucherCreate_appBar"
                    Layout.fillWidth: true
                    title: root.controller.title
                }
                VoucherCreateForm {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 8
                    form: root.controller
                }
            }
        }
    }
}
