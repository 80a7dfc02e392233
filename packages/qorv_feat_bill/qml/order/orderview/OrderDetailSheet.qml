import QtQuick
import Qorv.Shared
import Qorv.Bill

// "Chi tiết đơn hàng" of a bill opened from the offline-bills sheet: the bill detail view for
// `argument` {billId, isOffline}.
QORVBottomSheet {
    id: root
    objectName: "orderDetailSheet"
    property var argument: null

    isMiniSize: true

    OrderDetailPage {
        anchors.fill: parent
        argument: root.argument
        showAppBar: false
    }
}
