import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The phone layout: the app bar, then either the product-picking view or the order panel with
// the action bar under it; only a spinner while the screen loads.
BaseGetWidget {
    id: root
    objectName: "createOrderPageM"
    required property CreateOrderCtrl controller
    readonly property var regions: root.controller.regions

    Rectangle {
        anchors.fill: parent
        color: "white"
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        CreateOrderAppBar {
            Layout.fillWidth: true
            controller: root.controller
            regions: root.regions
        }
        ProductPicking {
            visible: root.controller.isSelectProduct
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            regions: root.regions
            phone: true
        }
        Rectangle {
            visible: !root.controller.isSelectProduct
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.scaffoldBackgroundColor
            OrderPanel {
                anchors.fill: parent
                anchors.topMargin: 8
                controller: root.controller
                regions: root.regions
                phone: true
            }
        }
        OrderActionBar {
            visible: !root.controller.isSelectProduct
            Layout.fillWidth: true
            controller: root.controller
        }
    }
}
