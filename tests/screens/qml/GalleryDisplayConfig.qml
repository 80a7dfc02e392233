import QtQuick
import Qorv.Setting
import Tillora.Screens

// The display configuration: the phone list; on a desktop the list with the first function's
// detail beside it.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: DisplayConfigPage {
        id: page
        Connections {
            target: page.controller.parents
            function onCountChanged() {
                if (page.controller.parents.count > 0)
                    GallerySettingsSession.showDisplayDetail(0)
            }
        }
    }
}
