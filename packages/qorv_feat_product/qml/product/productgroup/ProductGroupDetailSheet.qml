import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The product form's quick add of a group on a tablet or desktop: the group form in its sheet mode,
// under the sheet's title "Thêm nhóm sản phẩm". Its controller closes the sheet after a create.
QORVBottomSheet {
    id: root
    objectName: "productGroupDetailSheet"

    readonly property ProductGroupDetailCtrl ctrl: root.controller as ProductGroupDetailCtrl

    isMiniSize: true
    isFitContent: true

    Loader {
        width: parent.width
        height: item ? item.implicitHeight : 0
        active: root.ctrl !== null
        sourceComponent: ProductGroupDetailPage {
            controller: root.ctrl
            isBottomSheet: true
        }
    }
}
