import QtQuick
import Qorv.Core
import Qorv.Product

// "/product_management": the catalogue under one roof. A phone shows one tab per section, a
// tablet or desktop the sections, the chosen section's list and its form side by side. The route
// makes the controller of the layout in use (ProductManageCtrl or ProductWindowManageCtrl); the
// other layout, were the window to cross the breakpoint, shows its frame without sections.
AdaptivePage {
    id: root
    objectName: "productManagementPage"
    required property QtObject controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        ProductManagementPageM {
            controller: root.controller as ProductManageCtrl
        }
    }
    wide: Component {
        ProductManagementPageW {
            controller: root.controller as ProductWindowManageCtrl
        }
    }
}
