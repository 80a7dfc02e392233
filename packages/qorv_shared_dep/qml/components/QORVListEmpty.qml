import QtQuick
import Qorv.Core

// The message of an empty list (a translation key) or, with `translate` false, of an empty
// search result (the text as given), centred.
Item {
    id: root
    objectName: "listEmpty"
    property string message
    property bool translate: true
    implicitWidth: parent ? parent.width : 320
    implicitHeight: 120
    Text {
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.translate ? Tr.t(root.message) : root.message
        color: Theme.textDefault
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }
}
