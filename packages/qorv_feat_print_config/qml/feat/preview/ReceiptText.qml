import QtQuick
import Qorv.Core

// One text of the ticket at its size and weight. A one-line text shrinks in 1-point steps until
// it fits its width, never below the smallest size; the others wrap (up to their line limit).
Text {
    id: root

    required property var cell
    required property color ink
    property int minimumSize: 12

    text: root.cell.text
    color: root.ink
    font.family: Theme.fontFamily
    font.pixelSize: root.cell.fontSize
    font.weight: root.cell.weight
    lineHeight: 1.0
    horizontalAlignment: root.cell.align === 1 ? Text.AlignHCenter : (root.cell.align === 2 ? Text.AlignRight : Text.AlignLeft)
    wrapMode: root.cell.maxLines === 1 ? Text.NoWrap : Text.Wrap
    maximumLineCount: root.cell.maxLines > 0 ? root.cell.maxLines : 1000
    elide: root.cell.maxLines > 0 ? Text.ElideRight : Text.ElideNone
    fontSizeMode: root.cell.maxLines === 1 ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.min(root.minimumSize, root.cell.fontSize)
}
