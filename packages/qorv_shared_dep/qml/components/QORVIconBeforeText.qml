import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A row aligned to the top (iconBeforeText): the padded icon, then the text as given (not a key),
// taking the remaining width and wrapping.
Item {
    id: root
    objectName: "iconBeforeText"
    property string glyph
    property url icon
    property var iconPadding: ({ right: 8 })
    property string text
    property color iconColor: Theme.textHint
    property int iconSize: 20
    property color textColor: "black"
    property real fontSize: 14

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        width: root.width
        spacing: 0
        QORVIcon {
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: root.iconPadding.left ?? 0
            Layout.topMargin: root.iconPadding.top ?? 0
            Layout.rightMargin: root.iconPadding.right ?? 0
            Layout.bottomMargin: root.iconPadding.bottom ?? 0
            glyph: root.glyph
            source: root.glyph.length > 0 ? QORVAssets.icon(root.glyph) : root.icon
            color: root.iconColor
            size: root.iconSize
        }
        Text {
            objectName: root.objectName + "_text"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            text: root.text
            color: root.textColor
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: root.fontSize
        }
    }
}
