import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Voucher

// The promotion form in the right half of the tablet and desktop list: no app bar (the half
// carries the title), the cancel button beside the save button. A back request asks first, as
// on a phone.
FocusScope {
    id: root
    objectName: "voucherCreatePageW"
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
            VoucherCreateForm {
                anchors.fill: parent
                anchors.margins: 8
                form: root.controller
                wide: true
            }
        }
    }
}
