import QtQuick
import Qorv.Core
import Qorv.Shared

// The tick of a voucher card: a radio mark or a check box, blue when ticked, grey when disabled,
// dark otherwise. A disabled tick does nothing.
Item {
    id: root
    objectName: "voucherTick"
    property bool ticked: false
    property bool radio: true
    property bool enabled: true
    signal tapped()

    implicitWidth: 32
    implicitHeight: 32

    QORVIcon {
        objectName: root.objectName + "_icon"
        anchors.centerIn: parent
        size: 22
        source: root.radio ? QORVAssets.icon(root.ticked ? "radio_checked" : "radio_unchecked")
                           : Qt.resolvedUrl(root.ticked ? "icons/check_box.svg" : "icons/check_box_blank.svg")
        color: !root.enabled ? Theme.textDisabled : root.ticked ? Theme.appPrimaryColor : Theme.iconDark
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        enabled: root.enabled
        onClicked: {
            if (TapGuard.accept(root))
                root.tapped()
        }
    }
}
