import QtQuick
import Qorv.Tag
import Tillora.Screens

// The phone's upgrade-type chooser over the policy: the café's type marked, "Xác nhận" under it.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: TagPolicyPage {
        controller: TagPolicyGallery.policy(false)
        Component.onCompleted: TagPolicyGallery.openTypeSheet()
    }
}
