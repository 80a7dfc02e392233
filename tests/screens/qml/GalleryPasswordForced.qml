import QtQuick
import Qorv.Setting
import Tillora.Screens

// The password change a login with the default password forces: its own heading and the cancel
// button; the messages under the inputs after a press with nothing typed.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ChangePasswordPage {
        id: page
        controller: GallerySettingsSession.forcedPasswordController()
        Component.onDestruction: GallerySettingsSession.releaseForcedPassword()
        Timer {
            interval: 100
            running: true
            onTriggered: {
                const form = page.findForm(page)
                if (form)
                    form.submit()
            }
        }
        function findForm(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === "changePasswordForm")
                    return c
                const found = page.findForm(c)
                if (found)
                    return found
            }
            return null
        }
    }
}
