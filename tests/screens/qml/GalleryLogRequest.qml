import QtQuick
import Qorv.DioLog
import Tillora.Screens

// The detail of the login exchange, request tab, trees unfolded (the password shows masked).
LogWidget {
    anchors.fill: parent
    controller: ToolsGallery.logDetailController(0)
    routeEntry: null
}
