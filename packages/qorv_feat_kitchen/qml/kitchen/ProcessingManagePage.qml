import QtQuick
import Qorv.Core
import Qorv.Kitchen

// The kitchen page ("/kitchen_processing"): the phone layout (status tabs over one list) or the
// tablet and desktop layout (the lists side by side), both over the route's controller.
AdaptivePage {
    id: root
    objectName: "kitchenPage"
    focus: true

    required property ProcessingCtrl controller
    property var routeEntry: null

    phone: Component {
        ProcessingManagePageM {
            controller: root.controller
        }
    }
    wide: Component {
        ProcessingManagePageW {
            controller: root.controller
        }
    }
}
