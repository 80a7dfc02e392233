import QtQuick
import Qorv.DioLog
import Tillora.Screens

// The HTTP log list with four exchanges (answered, answered, failed with 404, in flight) and the
// floating "Show log" button.
HttpLogListWidget {
    anchors.fill: parent
    controller: ToolsGallery.logListController()
    routeEntry: null
    Component.onDestruction: ToolsGallery.dismissLogButton()
}
