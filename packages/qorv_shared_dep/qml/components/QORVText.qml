import QtQuick
import Qorv.Core

// A translated text that shrinks in steps down to size 12 to fit its lines, then ends with an
// ellipsis (UtilWidget.buildText). `value` is a translation key or a text.
Text {
    id: root
    property string value
    property int maxLine: 1
    property real fontSize: 14
    property int fontWeight: Font.Normal

    text: Tr.t(value)
    color: "black"
    font.family: Theme.fontFamily
    font.pixelSize: fontSize
    font.weight: fontWeight
    minimumPixelSize: Math.min(12, fontSize)
    fontSizeMode: maxLine > 1 ? Text.Fit : Text.HorizontalFit
    maximumLineCount: maxLine
    wrapMode: maxLine > 1 ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
