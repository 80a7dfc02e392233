import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Tag

// The wide screen's right pane while the policy is shown: the upgrade-type chooser.
Rectangle {
    id: root
    objectName: "tagPolicyChooserPane"
    property TagManageCtrl controller: null
    color: Theme.scaffoldBackgroundColor
}
