import QtQuick
import Qorv.Core
import Qorv.Bill

// The dotted rule of a receipt (buildTextDivider): " -" repeated, cut to one line.
Text {
    objectName: "orderTextDivider"
    width: parent ? parent.width : 0
    text: OrderComponent.textDivider
    color: Theme.controlInactive
    font.family: Theme.fontFamily
    font.pixelSize: 14
    maximumLineCount: 1
    wrapMode: Text.NoWrap
    clip: true
}
