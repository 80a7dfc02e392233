import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The policy tab's place: the upgrade-policy view of the management screen's policy controller.
Rectangle {
    id: root
    objectName: "tagPolicyPane"
    property TagManageCtrl controller: null
    property string title
    color: Theme.scaffoldBackgroundColor
}
