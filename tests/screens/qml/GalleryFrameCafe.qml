import QtQuick
import Tillora.App
import Tillora.Screens

// The main frame on its home tab: the café (four tabs, five unread notifications).
PageBuilderPage {
    anchors.fill: parent
    controller: GallerySession.frame("cafe")
    routeEntry: null
}
