import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The bill filter with a period chosen: both days and the clearing link.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Lịch sử đơn hàng" }
    Component.onCompleted: BillFilterGallery.openFilterWithPeriod()
}
