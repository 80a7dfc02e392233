import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The quick add of the product form on a tablet or desktop: the topping-group form in a sheet
// titled "Tạo nhóm bán kèm". Its controller closes the sheet after a create.
QORVBottomSheet {
    id: root
    objectName: "toppingGroupSheet"

    readonly property ProductToppingDetailCtrl ctrl: root.controller as ProductToppingDetailCtrl

    Loader {
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ProductToppingDetailPage {
            controller: root.ctrl
            isBottomSheet: true
        }
    }
}
