import QtQuick
import Qorv.Core

// The dashed line: the one shared text of dashes, shrunk onto one line and cut at the edge.
Item {
    id: root

    required property var piece
    required property color ink
    required property int minimumSize
    required property string dashes

    implicitHeight: dashText.implicitHeight
    clip: true

    Text {
        id: dashText
        width: root.width
        text: root.dashes
        color: root.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge.size
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: root.minimumSize
    }
}
