import QtQuick
import Qorv.Setting
import Tillora.Screens

// The password change a login with the default password forces: its own heading and the cancel
// button; the messages under the inputs after a press with nothing typed.
ChangePasswordPage {
    id: root
    anchors.fill: parent
    controller: GallerySession.forcedPasswordController()
    Component.onDestruction: GallerySession.releaseForcedPassword()
    Timer {
        interval: 100
        running: true
        onTriggered: {
            const submit = root.findSubmit(root)
            if (submit)
                submit.pressed()
        }
    }
    function findSubmit(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const c = item.children[i]
            if (c.objectName === "changePasswordForm")
                return { pressed: () => c.submit() }
            const found = root.findSubmit(c)
            if (found)
                return found
        }
        return null
    }
}
