import QtQuick
import Tillora.App
import Tillora.Screens

// The main frame on its home tab: the fuel store (three tabs, the open-shift banner, the to-do card).
PageBuilderPage {
    anchors.fill: parent
    controller: GallerySession.frame("fuel")
    routeEntry: null
}
