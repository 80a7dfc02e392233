import QtQuick
import Qorv.Core
import Qorv.ProcessingArea

// "/processing_area_list": the list with the area's detail beside it on a tablet or desktop, the
// list alone on a phone. Both layouts share the route's list controller.
AdaptivePage {
    id: root
    objectName: "processingAreaListScreen"
    required property ProcessingAreaCtrl controller
    property var routeEntry: null

    phone: Component {
        ProcessingAreaPage {
            controller: root.controller
            routeEntry: root.routeEntry
        }
    }
    wide: Component {
        ProcessingAreaPageW {
            controller: root.controller
            routeEntry: root.routeEntry
        }
    }
}
