import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer

// The customer screen of a tablet or desktop: three columns in the ratio 2 : 5 : 5, the tabs, the
// list and the detail of the customer chosen in the list.
Rectangle {
    id: root
    objectName: "customerWindowsPage"
    required property CustomerCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    RowLayout {
        anchors.fill: parent
        spacing: 0
        FilterPage {
            Layout.preferredWidth: root.width * 2 / 12
            Layout.fillHeight: true
            controller: root.controller
        }
        CustomersMobilePage {
            Layout.preferredWidth: root.width * 5 / 12
            Layout.fillHeight: true
            controller: root.controller
            routeEntry: root.routeEntry
        }
        // The detail of the customer chosen in the list; without a detail controller (a window
        // that has become wide since the route opened) the plain pane.
        Item {
            Layout.preferredWidth: root.width * 5 / 12
            Layout.fillHeight: true
            Loader {
                objectName: "customerWindowsPage_detail"
                anchors.fill: parent
                sourceComponent: root.controller.detailController ? detailPage : plainPane
            }
        }
    }

    Component {
        id: detailPage
        CustomerDetailPage {
            controller: root.controller.detailController as CustomerDetailCtrl
            routeEntry: root.routeEntry
        }
    }
    Component {
        id: plainPane
        CustomerDetailPane {
            controller: root.controller
        }
    }
}
