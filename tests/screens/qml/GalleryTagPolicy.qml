import QtQuick
import Qorv.Tag
import Tillora.Screens

// The upgrade policy of the café: its four kinds, the last one edited here (tinted) and ticked.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: TagPolicyPage {
        controller: TagPolicyGallery.policy(true)
    }
}
