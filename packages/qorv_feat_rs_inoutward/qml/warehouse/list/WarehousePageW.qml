import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// The warehouse on a tablet or desktop: the list (3 parts of the width), a divider and the detail
// of the tapped document (2 parts). A white page without either display entry.
Rectangle {
    id: root
    objectName: "warehousePageW"
    required property WarehouseCtrl controller
    color: "white"

    RowLayout {
        anchors.fill: parent
        spacing: 0
        WarehousePageM {
            Layout.preferredWidth: (root.width - 1) * 3 / 5
            Layout.fillHeight: true
            controller: root.controller
        }
        QORVVerticalDivider {
            Layout.fillHeight: true
            visible: root.controller.showBody
        }
        Loader {
            objectName: "warehousePageW_detail"
            Layout.preferredWidth: (root.width - 1) * 2 / 5
            Layout.fillHeight: true
            active: root.controller.showBody && root.controller.detailController !== null
            sourceComponent: WarehouseDetailPage {
                controller: root.controller.detailController as WarehouseDetailCtrl
            }
        }
    }
}
