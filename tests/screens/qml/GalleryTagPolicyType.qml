import QtQuick
import Qorv.Tag
import Tillora.Screens

// The upgrade-type chooser pane of the wide management screen, with its notes.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ChoosePolicyWindow {
        controller: TagPolicyGallery.policy(false)
    }
}
