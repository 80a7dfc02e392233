import QtQuick
import Qorv.Core
import Qorv.Bill
import Tillora.Screens

// The bill detail of a completed bill with a discount, a debt and a note.
Item {
    anchors.fill: parent
    OrderDetailPage {
        anchors.fill: parent
        showAppBar: !AppConfig.isTabletDevice
        controller: BillDetailGallery.detail("debt")
    }
}
