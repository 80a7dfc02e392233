import QtQuick
import Qorv.Core

// The note under a settings row, two lines at most: red when the row is required, grey otherwise.
Text {
    id: root
    objectName: "configTextNote"
    property string note
    property bool required: false

    text: Tr.t(note)
    color: required ? Theme.error : Theme.textHint
    font.family: Theme.fontFamily
    font.pixelSize: 12
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    leftPadding: 8
    rightPadding: 8
    bottomPadding: 6
}
