import QtQuick
import Qorv.Core
import Qorv.Setting

// The store configuration ("/storeConfig", or embedded in the tablet settings screen's detail
// pane without a route): the phone or the tablet-and-desktop layout, both over one controller.
Item {
    id: root
    objectName: "configPage"
    required property ConfigCtl controller
    property var routeEntry: null

    Loader {
        id: layout
        objectName: "configPage_layout"
        property bool tablet: false
        anchors.fill: parent
        focus: true
        function load() {
            layout.tablet = AppConfig.isTabletDevice
            layout.setSource(layout.tablet ? "ConfigPageW.qml" : "ConfigPageM.qml",
                             { controller: root.controller, routeEntry: root.routeEntry })
        }
        Component.onCompleted: layout.load()
        Connections {
            target: AppConfig
            function onLayoutChanged() {
                if (AppConfig.isTabletDevice !== layout.tablet)
                    layout.load()
            }
        }
    }
}
