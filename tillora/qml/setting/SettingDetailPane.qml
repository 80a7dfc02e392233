import QtQuick
import Qorv.Core
import Tillora.App

// The detail pane of the desktop settings: the page of the controller's pane (made from its URL
// with the controller its route made), the pending pane of a page not built yet, or nothing.
Item {
    id: root
    objectName: "settingDetailPane"

    required property SettingCtrl controller

    function load() {
        loader.source = ""
        const url = root.controller.paneUrl.toString()
        if (url === "")
            return
        if (root.controller.paneScreen !== "")
            loader.setSource(url, { screen: root.controller.paneScreen })
        else
            loader.setSource(url, { controller: root.controller.paneController,
                                    routeEntry: root.controller.paneEntry })
    }

    Loader {
        id: loader
        objectName: "settingDetailPane_loader"
        anchors.fill: parent
    }
    Connections {
        target: root.controller
        function onPaneChanged() { root.load() }
    }
    Component.onCompleted: root.load()
}
