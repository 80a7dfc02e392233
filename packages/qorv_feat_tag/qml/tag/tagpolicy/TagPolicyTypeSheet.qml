import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The phone's chooser of the upgrade type, a small sheet a quarter of the screen high titled
// "Căn cứ xét hạng": the types starting at the policy's; "Xác nhận" closes it with the chosen
// type, dismissing it keeps the old one.
QORVBottomSheet {
    id: root
    objectName: "tagPolicyTypeSheet"

    property int currentType: 0
    readonly property TagPolicyCtrl ctrl: root.controller as TagPolicyCtrl

    title: "tag_policyRank_title"
    isMiniSize: true
    miniSizeHeight: Math.max(220, AppConfig.viewSize.height / 4)

    TagPolicyTypeList {
        anchors.fill: parent
        anchors.margins: 16
        types: root.ctrl ? root.ctrl.upgradeTypes : []
        chosen: root.currentType
        onConfirmed: (type) => root.close(type)
    }
}
