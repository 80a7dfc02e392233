import QtQuick
import Qorv.Core

// The detail pane of a settings page that is not built yet: it names the page to come.
Item {
    id: root
    objectName: "settingPendingPane"
    required property string screen

    Text {
        objectName: "settingPendingPane_title"
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Tr.t(root.screen)
        font.family: Theme.fontFamily
        font.pixelSize: 22
        font.weight: Font.DemiBold
        color: Theme.appPrimaryColor
    }
}
