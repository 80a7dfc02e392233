import QtQuick
import Qorv.Tag
import Tillora.Screens

// The edit sheet of the café's "Thẻ Đồng" kind over the policy, an accumulation value typed.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: TagPolicyPage {
        controller: TagPolicyGallery.policy(false)
        Component.onCompleted: TagPolicyGallery.openEditSheet(1)
    }
}
