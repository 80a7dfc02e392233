import QtQuick
import Qorv.DioLog
import Tillora.Screens

// The detail of the login exchange, response tab with "expand all" on (the token shows masked).
LogWidget {
    anchors.fill: parent
    controller: ToolsGallery.logDetailController(1)
    routeEntry: null
}
