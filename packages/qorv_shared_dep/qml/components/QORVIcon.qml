import QtQuick
import QtQuick.Controls.impl as QQCImpl

// A one-colour icon drawn in `color`: `glyph` is an icon of icons/ui, or `source` any picture.
QQCImpl.IconImage {
    id: root
    property string glyph
    property int size: 24
    source: glyph.length > 0 ? QORVAssets.icon(glyph) : ""
    color: "black"
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    fillMode: Image.PreserveAspectFit
}
