import QtQuick
import Qorv.Core
import Qorv.Employee
import Tillora.Screens

// The café's staff: the list alone on a phone; on a wide screen the list beside the detail
// pane, "Lê Văn Tùng" highlighted and shown.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Row {
        readonly property bool wide: width > 600
        StaffMobilePage {
            width: parent.wide ? Math.round(parent.width * 0.4) : parent.width
            height: parent.height
            controller: StaffGallery.list(parent.wide ? 3 : 0)
        }
        Loader {
            active: parent.wide
            width: parent.wide ? parent.width - Math.round(parent.width * 0.4) : 0
            height: parent.height
            sourceComponent: StaffDetailPage {
                controller: StaffGallery.detail(3)
            }
        }
    }
}
