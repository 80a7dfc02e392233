import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The view of one bill: the route "/orderDetail" on a phone, the bills list's detail pane on a
// tablet or desktop, and the offline bill's sheet. `argument` is {billId, isOffline} (the list's
// detailArgument); `showAppBar` is true only for the phone's route. The route hands its
// controller in; otherwise the view registers one for its argument while it stands. Everything
// shown is the controller's: the bill card, the lines, the money card, the note and the action
// bar with its menu.
// Not a bound document: Qt 6.4 refuses to make a bound Loader component in a bound document.
Item {
    id: root
    objectName: "orderDetailPage"

    property var argument: null
    property bool showAppBar: false
    property OrderDetailCtrl controller: null
    property var routeEntry: null
    readonly property OrderDetailCtrl ctrl: holder.controller

    OrderDetailHolder {
        id: holder
        argument: root.argument
        given: root.controller
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "orderDetail_appBar"
            visible: root.showAppBar
            Layout.fillWidth: true
            title: "bills_billDetailTitle"
        }

        BaseGetWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.ctrl

            Loader {
                objectName: "orderDetail_body"
                anchors.fill: parent
                active: root.ctrl !== null
                sourceComponent: OrderDetailBody {
                    ctrl: root.ctrl
                }
            }
        }
    }
}
