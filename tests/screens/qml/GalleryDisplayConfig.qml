import QtQuick
import Qorv.Setting
import Tillora.Screens

// The display configuration: the phone list; on a desktop the list with the first function's
// detail beside it.
DisplayConfigPage {
    id: root
    anchors.fill: parent
    Connections {
        target: root.controller.parents
        function onCountChanged() {
            if (root.controller.parents.count > 0)
                GallerySession.showDisplayDetail(0)
        }
    }
}
