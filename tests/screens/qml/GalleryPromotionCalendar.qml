import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// The calendar of several days (the excluded dates of a promotion valid in May 2024, the 19th and
// the 30th chosen), a sheet over the page.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Thêm mới khuyến mại" }
    Component.onCompleted: PromotionGallery.openCalendar()
}
