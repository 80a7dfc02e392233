import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The ready-made periods over the bill filter.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Lịch sử đơn hàng" }
    Component.onCompleted: BillFilterGallery.openPeriods()
}
