import QtQuick
import Qorv.Core
import Qorv.Bill
import Tillora.Screens

// The bill detail of a cancelled bill: only "Thêm đơn mới", no menu.
Item {
    anchors.fill: parent
    OrderDetailPage {
        anchors.fill: parent
        showAppBar: !AppConfig.isTabletDevice
        controller: BillDetailGallery.detail("cancelled")
    }
}
