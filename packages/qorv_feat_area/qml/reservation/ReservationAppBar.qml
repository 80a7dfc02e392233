import QtQuick
import Qorv.Core
import Qorv.Shared

// The reservation list's app bar, the same on a phone and a wide screen: its title and the add
// action (a new, empty reservation).
QORVBackgroundAppBar {
    id: root
    objectName: "reservationAppBar"
    signal add()

    title: "reservation_reservation"

    ReservationAddButton {
        onTap: root.add()
    }
}
