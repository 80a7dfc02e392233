import QtQuick
import Qorv.Core
import Qorv.Tag

// "/tag_policy", the policy tab of the phone's management screen and the middle pane of the wide
// one: the store's member-card upgrade policy. The wide layout has its own app bar (titled
// `title`, else "Chính sách thẻ"); the phone layout has the upgrade-type row instead.
AdaptivePage {
    id: root
    objectName: "tagPolicyPage"
    required property TagPolicyCtrl controller
    property string title: ""
    property var routeEntry: null

    phone: Component {
        TagPolicyBody {
            controller: root.controller
            wide: false
        }
    }
    wide: Component {
        TagPolicyBody {
            controller: root.controller
            wide: true
            title: root.title
        }
    }
}
