import QtQuick
import Qorv.Area
import Tillora.Screens

// The reservation list: the café's reservations in every status (on a desktop, the empty form
// beside them).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ReservationPage {
        controller: ReservationGallery.reservations(false)
    }
}
