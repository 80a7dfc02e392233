import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The time-of-day sheet of a time slot, opened on 08:30.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Thêm mới khuyến mại" }
    Component.onCompleted: PromotionGallery.openTimeSheet()
}
