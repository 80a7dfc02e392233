import QtQuick
import Qorv.Core
import Qorv.Customer
import Tillora.Screens

// The card history tab of a member: the two list buttons and the point changes of each kind
// (an exchange in blue, a subtraction in red, additions in green).
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use() && CustomerListGallery.seedHistory()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        Component.onDestruction: CustomerListGallery.release()
        TransactionHistory {
            anchors.fill: parent
            customerId: 2
        }
    }
}
