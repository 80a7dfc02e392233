import QtQuick
import Qorv.Core
import Qorv.Tag

// "/tag_setting": the member-card management screen, tabs on a phone and three panes on a
// tablet or desktop. Both layouts share the route's controller.
AdaptivePage {
    id: root
    objectName: "tagManagePage"
    required property TagManageCtrl controller
    property var routeEntry: null

    phone: Component {
        TagManagePageM {
            controller: root.controller
        }
    }
    wide: Component {
        TagManagePageW {
            controller: root.controller
        }
    }
}
