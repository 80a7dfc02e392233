import QtQuick
import Qorv.Core
import Qorv.Notification

// The main frame's notification tab. It has no route: the holder finds the controller
// registered under NotificationListCtrl, or registers one while the page lives. The keys go on
// to the list (the adaptive page hands its focus to the layout).
AdaptivePage {
    id: root
    objectName: "notificationPage"
    focus: true

    property NotificationListCtrl controller: holder.controller
    property var routeEntry: null

    NotificationListHolder {
        id: holder
    }

    phone: Component {
        NotificationPageM {
            controller: root.controller
        }
    }
    wide: Component {
        NotificationPageW {
            controller: root.controller
        }
    }
}
