import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// A paid bill's payment receipt in the print preview.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: if (GallerySettingsSession.use()) PreviewGallery.openPaidBill()
}
