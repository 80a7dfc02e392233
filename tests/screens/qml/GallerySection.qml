import QtQuick
import Qorv.Core

// A captioned block of a gallery page.
Column {
    id: root
    property string caption
    default property alias items: holder.data
    width: parent ? parent.width : 360
    spacing: 6
    Text {
        width: root.width
        wrapMode: Text.Wrap
        text: root.caption
        font.pixelSize: 12
        font.bold: true
        color: Theme.textMuted
    }
    Column {
        id: holder
        width: root.width
        spacing: 8
    }
}
