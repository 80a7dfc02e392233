import QtQuick
import Qorv.Core
import Qorv.Shared
import Tillora.Screens

// A kitchen ticket printed by processing area: the kitchen done, the bar left.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Tạo đơn hàng" }
    Component.onCompleted: if (GallerySettingsSession.use()) PreviewGallery.openAreas()
}
