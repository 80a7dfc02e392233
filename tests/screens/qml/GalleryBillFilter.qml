import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The bill filter of a list with no period.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Lịch sử đơn hàng" }
    Component.onCompleted: BillFilterGallery.openFilter()
}
