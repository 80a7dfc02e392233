import QtQuick
import Qorv.PrintConfig
import Tillora.Screens

// The template editor of the payment receipt (the default rows), as "/adjust_model" opens it.
AdjustModelPage {
    anchors.fill: parent
    controller: PrintGallery.editorController(1)
}
