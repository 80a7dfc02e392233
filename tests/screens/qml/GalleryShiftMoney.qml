import QtQuick
import Tillora.App
import Tillora.Screens

// The fuel store's home with the shift money sheet open in close mode.
PageBuilderPage {
    anchors.fill: parent
    controller: GallerySession.frame("fuel")
    routeEntry: null
    Component.onCompleted: GallerySession.openCloseShiftSheet()
}
