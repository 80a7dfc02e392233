import QtQuick
import Qorv.Area
import Tillora.Screens

// The reservation form page with a waiting reservation opened for editing.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateReservationPage {
        controller: ReservationGallery.reservations(true)
    }
}
