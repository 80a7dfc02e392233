import QtQuick
import Qorv.Core
import Qorv.Setting

// The e-invoice account link ("/configAccount", or embedded in the tablet settings screen's detail
// pane without a route): the phone or the tablet-and-desktop layout, both over one controller.
Item {
    id: root
    objectName: "configAccountPage"
    required property ConfigAccountCtl controller
    property var routeEntry: null

    Loader {
        id: layout
        objectName: "configAccountPage_layout"
        property bool tablet: false
        anchors.fill: parent
        focus: true
        function load() {
            layout.tablet = AppConfig.isTabletDevice
            layout.setSource(layout.tablet ? "ConfigAccountPageW.qml" : "ConfigAccountPageM.qml",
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
