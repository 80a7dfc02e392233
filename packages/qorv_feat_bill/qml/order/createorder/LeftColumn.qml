import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The wide layout's left column: "Trang chủ" (opened from the home screen) or "Quay lại" on top,
// then the product groups.
Rectangle {
    id: root
    objectName: "createOrder_leftColumn"
    required property CreateOrderCtrl controller
    property var regions: ({})
    color: "white"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Item {
            objectName: "createOrder_home"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            RowLayout {
                anchors.centerIn: parent
                spacing: 8
                QORVIcon {
                    source: root.controller.hasRouteArgument ? Qt.resolvedUrl("icons/chevron_left.svg")
                                                             : QORVAssets.icon("storefront")
                    color: Theme.appPrimaryColor
                    size: 22
                }
                Text {
                    objectName: "createOrder_home_text"
                    text: Tr.t(root.controller.hasRouteArgument ? "order_back" : "order_home")
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    color: Theme.appPrimaryColor
                }
            }
            MouseArea {
                objectName: "createOrder_home_tap"
                anchors.fill: parent
                onClicked: root.controller.checkBackButton()
            }
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        GroupList {
            visible: root.regions["DM/BH"] !== undefined && root.regions["DM/BH"].active === true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            controller: root.controller
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
