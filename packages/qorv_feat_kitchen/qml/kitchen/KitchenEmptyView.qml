import QtQuick
import Qorv.Core
import Qorv.Shared

// The empty view of a list: the processing-area icon centred above its message.
Column {
    id: root
    property string message
    spacing: 12

    QORVIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 72
        source: QORVAssets.url("packages/qorv_assets/icons/icon_svg/Icon_processing_area.svg")
        color: Theme.textMuted
    }
    Text {
        objectName: root.objectName + "_text"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Tr.t(root.message)
        color: Theme.textDefault
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }
}
