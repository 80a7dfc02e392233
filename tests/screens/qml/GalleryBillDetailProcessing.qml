import QtQuick
import Qorv.Core
import Qorv.Bill
import Tillora.Screens

// The bill detail of a processing bill at a table, as the phone's route shows it.
Item {
    anchors.fill: parent
    OrderDetailPage {
        anchors.fill: parent
        showAppBar: !AppConfig.isTabletDevice
        controller: BillDetailGallery.detail("processing")
    }
}
