import QtQuick
import Qorv.PrintConfig
import Tillora.Screens

// The template editor of the payment receipt with the store name's edit sheet open.
AdjustModelPage {
    id: page
    anchors.fill: parent
    controller: PrintGallery.editorController(1)
    Timer {
        interval: 100
        running: true
        onTriggered: page.layout.openRow(0)
    }
}
