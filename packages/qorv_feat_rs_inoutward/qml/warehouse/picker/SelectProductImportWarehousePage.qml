import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// "/selectProductImportWarehouse": on a phone the picker alone, whose continue bar opens the form;
// on a tablet or desktop the picker with the document form at its right.
AdaptivePage {
    id: root
    objectName: "selectProductImportWarehousePage"
    focus: true

    required property SelectProductWarehouseCtrl controller
    property var routeEntry: null

    phone: Component {
        SelectProductPageM {
            controller: root.controller
        }
    }
    wide: Component {
        SelectProductPageW {
            controller: root.controller
        }
    }
}
