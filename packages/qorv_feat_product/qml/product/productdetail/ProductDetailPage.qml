import QtQuick
import Qorv.Core
import Qorv.Product

// "/prod_detail": the product form, for a new product (no argument) or a loaded one (its id);
// on a tablet or desktop also the form pane of the management page.
AdaptivePage {
    id: root
    objectName: "productDetailPage"
    required property ProductDetailCtrlImp controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        ProductDetailPageM {
            controller: root.controller
        }
    }
    wide: Component {
        ProductDetailPageW {
            controller: root.controller
        }
    }
}
