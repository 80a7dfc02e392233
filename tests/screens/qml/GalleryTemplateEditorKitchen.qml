import QtQuick
import Qorv.PrintConfig
import Tillora.Screens

// The template editor of the kitchen ticket: only the rows a kitchen ticket prints.
AdjustModelPage {
    anchors.fill: parent
    controller: PrintGallery.editorController(2)
}
