import QtQuick
import Qorv.Core
import Qorv.Notification

// The main frame's notification tab. It has no route: the holder finds the controller
// registered under NotificationListCtrl, or registers one while the page lives.
FocusScope {
    id: root
    objectName: "notificationPage"
    focus: true

    property NotificationListCtrl controller: holder.controller
    property var routeEntry: null

    NotificationListHolder {
        id: holder
    }

    Loader {
        objectName: "notificationPage_layout"
        anchors.fill: parent
        // The keys go to the list.
        focus: true
        sourceComponent: AppConfig.isTabletDevice ? wide : phone
    }
    Component {
        id: phone
        NotificationPageM {
            controller: root.controller
        }
    }
    Component {
        id: wide
        NotificationPageW {
            controller: root.controller
        }
    }
}
