import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Area

// The phone's form page, route "/create_reservation", over the list page's controller.
Rectangle {
    id: root
    objectName: "createReservationPage"
    focus: true

    required property ReservationCtrl controller
    property var routeEntry: null

    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        QORVBackgroundAppBar {
            Layout.fillWidth: true
            title: "reservation_reservationInfo"
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 8
            radius: 8
            color: "white"
            ReservationForm {
                anchors.fill: parent
                anchors.margins: 12
                controller: root.controller
            }
        }
    }
}
