import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The one-date calendar of a bill date: the days after the latest cannot be chosen.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: OrderGallery.openCalendar()
}
