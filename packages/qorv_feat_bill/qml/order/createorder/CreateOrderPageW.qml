import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The tablet-and-desktop layout: three columns in the ratio 1 : 3 : 2: the home or back button
// over the product groups; the product heading over the grid; the order panel with its action
// bar in a rounded box. The "Xem thêm" pill floats over the grid's lower right. Only a spinner
// while the screen loads.
BaseGetWidget {
    id: root
    objectName: "createOrderPageW"
    required property CreateOrderCtrl controller
    readonly property var regions: root.controller.regions
    readonly property real unit: width / 6

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0
        LeftColumn {
            Layout.preferredWidth: root.unit
            Layout.fillHeight: true
            controller: root.controller
            regions: root.regions
        }
        ColumnLayout {
            Layout.preferredWidth: 3 * root.unit
            Layout.fillHeight: true
            spacing: 0
            ProductHeading {
                Layout.fillWidth: true
                Layout.margins: 8
                controller: root.controller
            }
            ProductPicking {
                id: picking
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: root.controller
                regions: root.regions
                phone: false
            }
        }
        Rectangle {
            Layout.preferredWidth: 2 * root.unit - 5
            Layout.fillHeight: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            Layout.rightMargin: 5
            radius: 12
            color: "white"
            clip: true
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                OrderPanel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    controller: root.controller
                    regions: root.regions
                    phone: false
                }
                OrderActionBar {
                    Layout.fillWidth: true
                    controller: root.controller
                    wide: true
                }
            }
        }
    }
    QORVViewMorePage {
        objectName: "createOrder_viewMore"
        anchors.right: parent.right
        anchors.rightMargin: root.width / 3 + 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        flickable: picking.grid.view
        wanted: root.controller.listProduct.count > 0
    }
}
