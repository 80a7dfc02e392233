import QtQuick
import Qorv.Core
import Qorv.Bill
import Tillora.Screens

// The bill detail of a bill taken offline whose sending was refused: the red reason row, no menu.
Item {
    anchors.fill: parent
    OrderDetailPage {
        anchors.fill: parent
        showAppBar: !AppConfig.isTabletDevice
        controller: BillDetailGallery.detail("offline")
    }
}
