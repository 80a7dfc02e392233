import QtQuick
import Qorv.Customer
import Tillora.Screens

// A member's detail: "Chi tiết khách hàng" with the "more" icon, three tabs, her name, type,
// birthday and card balances, her contacts; on a phone "Huỷ bỏ" beside "Cập nhật".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CustomerDetailPage {
        controller: CustomerDetailGallery.member() as CustomerDetailCtrl
        Component.onDestruction: CustomerDetailGallery.release()
    }
}
