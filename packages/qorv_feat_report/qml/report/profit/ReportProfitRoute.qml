import QtQuick
import Qorv.Core
import Qorv.Report

// "/reportProfit": the phone page or the tablet-and-desktop page, by the layout its controller
// was made for (a later resize keeps the page that was opened).
Item {
    id: root
    objectName: "reportProfitRoute"
    required property ProductProfitStatsController controller
    property var routeEntry: null

    Loader {
        objectName: "reportProfitRoute_loader"
        anchors.fill: parent
        sourceComponent: root.controller.wide ? widePage : phonePage
    }
    Component {
        id: phonePage
        ReportProfitPage {
            controller: root.controller
        }
    }
    Component {
        id: widePage
        ReportProfitW {
            controller: root.controller
        }
    }
}
