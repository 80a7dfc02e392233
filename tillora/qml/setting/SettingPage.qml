import QtQuick
import Qorv.Core
import Tillora.App

// The settings tab of the main frame: SettingPageW on a tablet-class or desktop window, SettingPageM
// otherwise, both bound to the screen's one SettingCtrl. The frame passes it (SettingCtrl::lookUp());
// a frame that passes none gets the same controller looked up here.
AdaptivePage {
    id: root
    objectName: "settingPage"

    property SettingCtrl controller: SettingScreen.controller()
    // Accepted when the page is opened like a route page; not used.
    property var routeEntry: null

    // The rows read the session when they are drawn: read it again whenever the tab shows.
    onVisibleChanged: if (visible) root.controller.refresh()

    phone: Component {
        SettingPageM {
            controller: root.controller
        }
    }
    wide: Component {
        SettingPageW {
            controller: root.controller
        }
    }
}
